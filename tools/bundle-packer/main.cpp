// ossel-bundle-packer: packs content/bundles/ into StreamingAssets/Android/.
//
//   ossel-bundle-packer --source DIR --output DIR [--stamp FILE]
//
// Skipped sources are printed as warnings and do not fail the build; only
// bad arguments and write errors do (exit status 2).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/bundles/BundlePacker.h"

int main(int argc, char** argv)
{
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--source") {
            source = argv[i + 1];
        } else if (option == "--output") {
            output = argv[i + 1];
        } else if (option == "--stamp") {
            stamp = argv[i + 1];
        } else {
            std::fprintf(stderr, "ossel-bundle-packer: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (source.empty() || output.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: ossel-bundle-packer --source DIR --output DIR [--stamp FILE]\n");
        return 2;
    }
    const auto report = Platform::PackBundles(source, output);
    if (!report) {
        std::fprintf(stderr, "ossel-bundle-packer: error: %s\n", report.error().c_str());
        return 2;
    }
    for (const std::string& warning : report.value().warnings) {
        std::fprintf(stderr, "ossel-bundle-packer: warning: %s\n", warning.c_str());
    }
    std::printf("ossel-bundle-packer: %zu bundles in %s\n", report.value().bundles.size(), output.string().c_str());
    if (!stamp.empty()) {
        std::ofstream(stamp) << report.value().bundles.size() << "\n";
    }
    return 0;
}
