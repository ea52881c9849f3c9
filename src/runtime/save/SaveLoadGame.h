#pragma once

// SaveLoadGame: the save component. Writes the story snapshot to "/data.bin"
// and the unlocked chapters to "/unlock.bin" in the private storage (the
// story state's byte format; each write replaces the file atomically, so a
// crash mid-save leaves the previous file), reads them back at start,
// deletes them on request, runs the delayed saves of scripted moments, and
// when a guarded save fails shows the save-error panel and retries once per
// frame, three times per file.
//
// A save file that exists but cannot be read (damaged, or from another
// build) is logged and set aside under "<name>.damaged-<time>"; its previous
// generation ("<name>.bak") is read instead and put back in its place, and
// only when that fails too does the game start as if the file were absent.
// Every damaged file (saves, preferences, achievements) is noted, and the
// start tells the player in the storage notice.

#include "platform/core/Result.h"
#include "platform/storage/Generations.h"
#include "runtime/core/ManagerRunner.h"
#include "story/state/UserStateData.h"

#include <optional>
#include <string>
#include <vector>

namespace Ossel {

class SaveLoadGame {
public:
    // The first one created in a game context becomes its Current().
    SaveLoadGame();
    ~SaveLoadGame();
    SaveLoadGame(const SaveLoadGame&) = delete;
    SaveLoadGame& operator=(const SaveLoadGame&) = delete;

    // The save component in use, or null.
    static SaveLoadGame* Current();

    // Writes the current snapshot. A failure keeps the storage's status
    // from the disk to the log line ("State save failed: <reason>") and the
    // caller.
    static Platform::Status SaveState();
    // Writes the unlock list; a failure is logged "Unlock Chapters save
    // failed: <reason>" and returned.
    static Platform::Status SaveUnlockedChapter();

    // The guarded save: stops a running retry, saves the story file and then
    // the unlock list, starting the matching retry routine on a failure.
    void SaveGameState();
    // Saves 5 s (15 s) from now, restarting the game clock first.
    void StartSaveDelay();
    void StartLongerSaveDelay();

    // Reads "/data.bin" (logs "Save data load"); nullopt when it is missing or
    // unreadable, in which case a damaged file has been set aside.
    static std::optional<Larkspur::UserStateData> LoadData();
    // Reads "/unlock.bin"; nullopt when missing or unreadable (set aside).
    static std::optional<std::vector<std::string>> LoadUnlockedChapter();
    // Deletes both save files; missing files are fine.
    static void DeleteData();

    // Renames an unreadable save file to "<name>.damaged-<time>" so the next
    // save cannot overwrite it; logs why. Returns where it now is (empty
    // when it could not be moved).
    static std::string SetAside(const std::string& name, const std::string& reason);

    // Notes a file found damaged, for the next notice.
    static void NoteDamage(Platform::DamagedFile damage);
    // Shows the storage notice for the files noted since the last one.
    static void ReportDamage();

    // When the storage folder could not be made, shows the save-error panel
    // saying so (nothing the player does will be kept); else nothing.
    static void ReportUnusableFolder();

    // Whether a retry routine is running.
    bool RetryRunning() const { return currentErrorRoutine.IsRunning(); }

    // The reason lines of the save-error panel.
    static constexpr const char* RecoveredText = "Save game recovered!";
    static constexpr const char* BothFailedText = "Error: Unable to save unlocked chapters & player state.";
    static constexpr const char* UnlockFailedText =
        "Error: Unable to save unlocked chapters after saving player state.";
    static constexpr const char* NoFolderText = "Error: The save folder cannot be used, so nothing will be saved";

private:
    Platform::Routine UserStateFail();
    Platform::Routine UnlockedChaptersFail();
    Platform::Routine WaitToSave(int seconds);
    static void ShowErrorPanel();
    static void SetReason(const std::string& text);

    ManagerRoutines m_Routines;
    Platform::RoutineHandle currentErrorRoutine;
};

} // namespace Ossel
