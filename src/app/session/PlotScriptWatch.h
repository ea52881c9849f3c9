#pragma once

// PlotScriptWatch: live reload for story authors (`ossel --watch`). Four times a second
// of frame time it looks at the package's plot-script folders and, when it is given one,
// at the story build's sources (its scripts, source/ and text/). Once a change has
// settled (nothing more changed at the next look), a changed source runs the story build
// in a child process while the game goes on, and a changed folder (edited by hand or
// written by the build) has the story driver reload the folder in play and rebuild the
// story from its snapshot (StateMaster::ReloadPlotScripts). A build that fails is logged
// with its output and shown in a banner; what it wrote still reloads (the English folder
// while a translation is behind, say).

#include "platform/scene/Component.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace Ossel {

class PlotScriptWatch : public Platform::Component {
public:
    static constexpr double LookSeconds = 0.25;

    struct Setup {
        // The package root: every folder in it whose name ends in "PlotScripts".
        std::filesystem::path Content;
        // The folder of the story build's build.py; empty to watch the folders only.
        std::filesystem::path StoryBuild;
    };

    void Watch(Setup setup);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Path -> modification time and size, for every file under the watched places.
    using Fingerprint = std::map<std::string, std::pair<std::int64_t, std::uintmax_t>>;

    Fingerprint LookAtFolders() const;
    Fingerprint LookAtSources() const;
    void StartBuild();
    // Collects the running build's output; true once it has ended.
    bool BuildEnded();
    void Reload();

    Setup m_Setup;
    bool m_Watching = false;
    double m_SinceLook = 0.0;
    Fingerprint m_Folders;
    Fingerprint m_Sources;
    // A change seen at the last look, acted on when the next look sees no more.
    bool m_FoldersMoving = false;
    bool m_SourcesMoving = false;
    pid_t m_Build = -1;
    int m_BuildOutput = -1;
    std::string m_BuildText;
};

} // namespace Ossel
