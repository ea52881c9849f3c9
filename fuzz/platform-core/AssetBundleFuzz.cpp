// Bundle files come from disk: decoding any bytes must fail cleanly or give
// a bundle that re-encodes to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/bundles/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto bundle = Platform::DecodeBundle(bytes, "fuzz");
  if (!bundle) {
    return 0;
  }
  static_cast<void>(Platform::ReadManifest(bundle.value()));
  const auto again = Platform::EncodeBundle(bundle.value().Assets());
  if (!again || again.value() != bytes) {
    std::abort();
  }
  return 0;
}
