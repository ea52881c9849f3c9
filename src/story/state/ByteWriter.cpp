/*
 * Writes length-prefixed data: WriteString sends its size through WriteCount, whose range check
 * runs before anything is appended, so an oversized string leaves the buffer unchanged.
 */
#include "story/state/ByteWriter.h"

#include <limits>
#include <stdexcept>

namespace Larkspur {

void ByteWriter::WriteCount(std::size_t count)
{
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("Too many elements for a save file.");
    WriteU32(static_cast<std::uint32_t>(count));
}

void ByteWriter::WriteString(std::string_view text)
{
    WriteCount(text.size());
    _Bytes.insert(_Bytes.end(), text.begin(), text.end());
}

} // namespace Larkspur
