/*
 * Rebuilds and reloads plot scripts while the game runs, by comparing fingerprints of the watched
 * files at intervals. A change in the build's sources starts the build as a child process, which
 * Update polls without blocking the frames. A change in the script folders, whether from the build
 * or from a hand edit, leads to a reload. Both wait for one look without further change before
 * acting, so files still being written are left to settle. Watch must be called first; until then
 * Update does nothing.
 */
#include "app/session/PlotScriptWatch.h"

#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "runtime/state/StateMaster.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared by hand because POSIX leaves that to the program; it passes the game's environment on
// to the build.
extern char** environ;

namespace Ossel {

namespace fs = std::filesystem;

namespace {

// An author's folder, not a hostile one; still, a look never walks more than this.
constexpr std::size_t kMaxEntries = 20000;
// What is kept of the build's output for the log.
constexpr std::size_t kMaxBuildText = 64 * 1024;

// Records the write time and size under each path, so an added, removed, renamed or edited file
// makes the maps unequal. A root that does not exist adds nothing.
void AddTree(const fs::path& root, std::map<std::string, std::pair<std::int64_t, std::uintmax_t>>& into)
{
    std::error_code error;
    if (fs::is_regular_file(root, error)) {
        into[root.string()] = {fs::last_write_time(root, error).time_since_epoch().count(), fs::file_size(root, error)};
        return;
    }
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    // Folders count towards the limit as well as files.
    for (std::size_t seen = 0; !error && it != fs::recursive_directory_iterator() && seen < kMaxEntries;
         it.increment(error), ++seen) {
        if (it->is_regular_file(error)) {
            into[it->path().string()] = {it->last_write_time(error).time_since_epoch().count(), it->file_size(error)};
        }
    }
}

// The build's first "problem: " line, else its last line.
std::string FirstProblem(const std::string& output)
{
    std::string last;
    std::size_t start = 0;
    while (start < output.size()) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string line = output.substr(start, end - start);
        if (line.rfind("problem: ", 0) == 0) {
            // Drops the 9 characters of the prefix: "problem: unknown flag" gives "unknown flag".
            return line.substr(9);
        }
        if (!line.empty()) {
            last = line;
        }
        start = end + 1;
    }
    return last;
}

} // namespace

void PlotScriptWatch::Watch(Setup setup)
{
    m_Setup = std::move(setup);
    // The first fingerprints are the baseline, so files already there cause no build or reload.
    m_Folders = LookAtFolders();
    m_Sources = LookAtSources();
    m_Watching = true;
    Platform::Log::Info("story: watching {}{}", m_Setup.Content.string(),
                        m_Setup.StoryBuild.empty() ? "" : " and " + m_Setup.StoryBuild.string());
}

PlotScriptWatch::Fingerprint PlotScriptWatch::LookAtFolders() const
{
    Fingerprint found;
    std::error_code error;
    for (fs::directory_iterator it(m_Setup.Content, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Matches by ending, so every folder with such a name is watched, whatever stands before
        // it.
        if (it->is_directory(error) && name.ends_with("PlotScripts")) {
            AddTree(it->path(), found);
        }
    }
    return found;
}

PlotScriptWatch::Fingerprint PlotScriptWatch::LookAtSources() const
{
    Fingerprint found;
    if (m_Setup.StoryBuild.empty()) {
        // With no build folder the fingerprint is empty on every look, so a build is never
        // started.
        return found;
    }
    // Not the whole folder: the build writes its reports into it.
    std::error_code error;
    for (fs::directory_iterator it(m_Setup.StoryBuild, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (it->path().extension() == ".py") {
            AddTree(it->path(), found);
        }
    }
    AddTree(m_Setup.StoryBuild / "source", found);
    AddTree(m_Setup.StoryBuild / "text", found);
    return found;
}

void PlotScriptWatch::Update()
{
    if (!m_Watching) {
        return;
    }
    // What the build writes is picked up by the looks that follow, like an edit by hand:
    // a build that fails for one language may still have written the others.
    if (m_Build >= 0 && !BuildEnded()) {
        return;
    }
    m_SinceLook += GetWorld().Time().unscaledDeltaTime;
    if (m_SinceLook < LookSeconds) {
        return;
    }
    // Reset before any of the returns below, so each look does at most one thing and the next
    // comes a full interval later.
    m_SinceLook = 0.0;
    auto sources = LookAtSources();
    if (sources != m_Sources) {
        m_Sources = std::move(sources);
        // Edits seen at looks 1 and 2 and none at look 3 start one build, at look 3. The script
        // folders are not examined until the sources have settled.
        m_SourcesMoving = true;
        return;
    }
    if (m_SourcesMoving) {
        m_SourcesMoving = false;
        StartBuild();
        return;
    }
    auto folders = LookAtFolders();
    if (folders != m_Folders) {
        m_Folders = std::move(folders);
        m_FoldersMoving = true;
        return;
    }
    if (m_FoldersMoving) {
        m_FoldersMoving = false;
        Reload();
    }
}

// Starts the build and returns at once. If it cannot be started, m_Build stays negative and the
// next attempt comes only after another change in the sources.
void PlotScriptWatch::StartBuild()
{
    // A fixed program and arguments, no shell: nothing of the watched files reaches the
    // command line.
    const std::string script = (m_Setup.StoryBuild / "build.py").string();
    const std::string content = m_Setup.Content.string();
    // Five of the six slots are given and the last is null as well. The pointers lead into script
    // and content, which must live until the spawn call.
    std::array<char*, 6> argv{const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                              const_cast<char*>("--content"), const_cast<char*>(content.c_str()), nullptr};
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child, except for the copies made as its
    // standard output and error.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        Platform::Log::Error("story: cannot run the story build: {}", std::strerror(errno));
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of the write end; this one is no longer needed here.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawnp returns the error number, so errno is not consulted.
        Platform::Log::Error("story: cannot run the story build: {}", std::strerror(spawned));
        return;
    }
    // BuildEnded reads this in every frame and must not wait when there is no output.
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    m_Build = child;
    m_BuildOutput = pipeEnds[0];
    m_BuildText.clear();
    Platform::Log::Info("story: sources changed, building the plot scripts");
}

// Returns true once the build is over, whether it succeeded or not.
bool PlotScriptWatch::BuildEnded()
{
    std::array<char, 4096> buffer{};
    // Goes on reading after the kept text is full, because a child writing to a full pipe would
    // block and never end. The size is checked before appending, so the text can reach 65535 +
    // 4096 = 69631 bytes.
    for (ssize_t n; (n = read(m_BuildOutput, buffer.data(), buffer.size())) > 0;) {
        if (m_BuildText.size() < kMaxBuildText) {
            m_BuildText.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    int status = 0;
    // 0 means the child is still running; a negative result counts as an ended, failed build
    // below.
    const pid_t done = waitpid(m_Build, &status, WNOHANG);
    if (done == 0) {
        return false;
    }
    // Picks up what the child wrote between the first read and its exit, often the very lines that
    // explain a failure.
    for (ssize_t n; (n = read(m_BuildOutput, buffer.data(), buffer.size())) > 0;) {
        if (m_BuildText.size() < kMaxBuildText) {
            m_BuildText.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    close(m_BuildOutput);
    m_BuildOutput = -1;
    m_Build = -1;
    if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return true;
    }
    Platform::Log::Error("story: the story build failed:\n{}", m_BuildText);
    if (auto* story = StateMaster::Existing()) {
        story->ShowBanner("The story build failed: " + FirstProblem(m_BuildText));
    }
    return true;
}

void PlotScriptWatch::Reload()
{
    // Without a loaded story there is nothing to reload, and the change is not kept for later.
    if (auto* story = StateMaster::Existing(); story != nullptr && story->State() != nullptr) {
        story->ReloadPlotScripts();
    }
}

void PlotScriptWatch::OnDestroy()
{
    if (m_Build >= 0) {
        kill(m_Build, SIGTERM);
        // Waits for the child to exit so that it does not remain as a zombie process; this blocks
        // until it has reacted to the signal.
        waitpid(m_Build, nullptr, 0);
        close(m_BuildOutput);
        m_Build = -1;
    }
}

} // namespace Ossel
