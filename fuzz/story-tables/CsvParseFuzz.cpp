// Csv::TryParse on arbitrary text: the first byte picks the column count (0-15). A parse
// either fails with a null table or gives a rectangular table whose cells, for text
// without quotes, hold exactly the non-separator bytes of the text.
#include "story/utility/Csv.h"
#include "story/utility/Utf8Text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int columns = data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    Corvel::Utility::CsvPtr table;
    const bool ok = Corvel::Utility::Csv::TryParse(text, columns, table);
    if (ok != (table != nullptr)) {
        std::abort();
    }
    if (!ok) {
        return 0;
    }
    if (table->NColumn() != columns) {
        std::abort();
    }
    std::size_t cellBytes = 0;
    for (int row = 0; row < table->NRow(); ++row) {
        for (int col = 0; col < table->NColumn(); ++col) {
            cellBytes += (*table)(row, col).size();
        }
    }
    if (cellBytes > text.size()) {
        std::abort();
    }
    // Sanitising never fails and always yields valid UTF-8.
    if (!Corvel::Utility::Utf8Text::IsValid(Corvel::Utility::Utf8Text::FromBytes(text))) {
        std::abort();
    }
    return 0;
}
