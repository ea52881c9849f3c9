// Bundle files come from disk: decoding any bytes must fail cleanly or give
// a bundle that re-encodes to the same bytes. Random bytes almost never match
// the checksum, so the table behind it is fuzzed directly; the whole-file
// decoder gets the same bytes too, for the checks in front of it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/bundles/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static_cast<void>(Platform::DecodeBundle(bytes, "fuzz"));
    const auto bundle = Platform::DecodeBundleBody(bytes, "fuzz");
    if (!bundle) {
        return 0;
    }
    static_cast<void>(Platform::ReadManifest(bundle.value()));
    const auto again = Platform::EncodeBundle(bundle.value().Assets());
    if (!again || again.value().size() != bytes.size() + 4 ||
        std::string_view(again.value()).substr(0, bytes.size()) != bytes) {
        std::abort();
    }
    return 0;
}
