#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Ossel::StoryTool {

// Compares the structure of one language's plot-script folder with the master folder.
//
// Every language ships the same story: the same files, the same chapters in the same
// rows, the same waits, typing times, triggers and senders, the same decisions, flag,
// intimacy and cutscene tables, and replies cut into the same pieces. Only the texts
// differ (message texts, choice buttons, reply pieces), and a text is empty in one
// language exactly when it is empty in the master, so that no line gains or loses a
// message. Files are read with the story engine's own CSV reader and column counts.
class StructureCompare {
public:
    // One difference, as a line a person can act on: the file relative to the folder,
    // the 1-based row and column where it applies (0 for the whole file), and what the
    // master holds against what the other folder holds.
    struct Difference {
        std::string File;
        int Row = 0;
        int Column = 0;
        std::string Message;
    };

    // Compares `other` with `master`; returns every difference found, in file order.
    // A file that cannot be read is one difference naming the reason.
    static std::vector<Difference> Compare(const std::filesystem::path& master, const std::filesystem::path& other);

    // The line printed for a difference: "FILE:ROW:COLUMN: MESSAGE".
    static std::string Format(const Difference& difference);
};

} // namespace Ossel::StoryTool
