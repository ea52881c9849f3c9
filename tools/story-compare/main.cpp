// ossel-story-compare MASTER FOLDER...
//
// Compares every FOLDER with the MASTER plot-script folder and prints one line per
// difference ("FOLDER/FILE:ROW:COLUMN: MESSAGE"), then a summary line. Exit status 0
// when the structures agree, 1 when they differ, 2 for a usage error.

#include "StructureCompare.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: ossel-story-compare MASTER FOLDER...\n";
        return 2;
    }
    const std::filesystem::path master = argv[1];
    if (!std::filesystem::is_directory(master)) {
        std::cerr << "not a folder: " << master.string() << "\n";
        return 2;
    }
    std::size_t total = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path other = argv[i];
        if (!std::filesystem::is_directory(other)) {
            std::cout << other.string() << ": not a folder\n";
            ++total;
            continue;
        }
        for (const auto& difference : Ossel::Tools::StructureCompare::Compare(master, other)) {
            std::cout << other.filename().string() << "/" << Ossel::Tools::StructureCompare::Format(difference) << "\n";
            ++total;
        }
    }
    std::cout << "folders " << (argc - 2) << ", differences " << total << "\n";
    return total == 0 ? 0 : 1;
}
