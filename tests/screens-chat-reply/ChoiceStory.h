#pragma once

// The scripts of this folder ready to play on the shipped content with the
// one-choice story of package/ in place of the English one: "left or
// right?" 25 s after the first start, "quick", then decision 1 ("Left",
// "Right", default "Right" after 30 s; replies "Go " and "left", "Go
// right"), and a line of the chosen branch.

#include "common/GamePlay.h"

#include <filesystem>
#include <fstream>

inline PreparedScript OnTheChoiceStory(const char* script, const char* folder)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / folder;
    auto prepared = PrepareScript(fs::path(OSSEL_SOURCE_DIR) / "tests/screens-chat-reply" / script, dir);
    const fs::path content = dir / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(fs::path(OSSEL_SOURCE_DIR) / "content")) {
        const auto name = entry.path().filename();
        fs::create_directory_symlink(name == "EnglishPlotScripts" ? fs::path(OSSEL_REPLY_PACKAGE) / name : entry.path(),
                                     content / name);
    }
    prepared.Script["content"] = content.string();
    std::ofstream(prepared.Path) << prepared.Script.dump(2);
    return prepared;
}
