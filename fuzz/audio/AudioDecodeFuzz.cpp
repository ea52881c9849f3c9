// Bundle bytes reach the decoder unchecked: whatever they hold, decoding must
// give a clip or an error, never a crash or a read outside the buffer.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/AudioDecoder.h"

// libsndfile leaks libvorbis's stream header when an Ogg file fails to open
// (a few kilobytes, once per damaged file); that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const auto result = Platform::DecodeAudioClip(bytes, "fuzz", 48000);
    if (result && result.Clip->Frequency() != 48000) __builtin_trap();
    return 0;
}
