/*
 * Moves the story state and the unlock list between memory and two files in private storage.
 * Saving encodes in memory first and then replaces the file, with encoder and disk failures handed
 * back as a status; SaveGameState turns a failed status into one retry routine that reports to the
 * error panel. Loading runs the decoder as the test of each generation, sets aside what fails and
 * notes it in a list shared by the whole process, which ReportDamage later empties into one
 * notice. The story driver is looked up at each save, so a save without one fails instead of
 * writing an empty file.
 */
#include "runtime/save/SaveLoadGame.h"

#include "runtime/core/GameContext.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/save/SaveNotice.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "story/state/SaveFileError.h"
#include "story/state/SaveFormat.h"

#include <exception>
#include <string_view>

#include "platform/log/Log.h"

namespace Ossel {

SaveLoadGame* SaveLoadGame::Current() { return GameContext::Current().Saves; }

namespace {
constexpr const char* kSaveErrorPanel = UINameConfig::SaveError;
constexpr const char* kStorageNoticePanel = UINameConfig::StorageNotice;

const Platform::IPrivateStorage& Storage() { return *PlatformServices::Get().Storage; }

Platform::Status WriteFile(const char* name, const std::vector<std::uint8_t>& bytes)
{
    return Storage().WriteKeepingPrevious(name,
                                          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

// Keeps an unreadable save file for support instead of overwriting it with
// the next save.
std::string SaveLoadGame::SetAside(const std::string& name, const std::string& reason)
{
    const auto stamp = TimeMaster::FormatDateTime(LocalNow(*PlatformServices::Get().Clock));
    std::string aside = name + ".damaged-" + stamp;
    // Any colons in the stamp become dashes, because some file systems refuse them in names;
    // 12:30:05 would end as 12-30-05.
    for (char& c : aside) {
        if (c == ':') {
            c = '-';
        }
    }
    Platform::Log::Error("saves: {} cannot be read ({}); set aside as {}", name, reason, aside);
    const auto moved = Storage().Rename(name, aside);
    if (!moved) {
        Platform::Log::Error("saves: could not set {} aside: {}", name, moved.error());
        return {};
    }
    return Storage().Where(aside);
}

namespace {
// Held in a function so the list exists on first use, whichever caller comes first, and lives
// until the process ends. It is not tied to a SaveLoadGame object, so the static functions can
// note damage before one is created.
std::vector<Platform::DamagedFile>& NotedDamage()
{
    static std::vector<Platform::DamagedFile> noted;
    return noted;
}
} // namespace

void SaveLoadGame::NoteDamage(Platform::DamagedFile damage) { NotedDamage().push_back(std::move(damage)); }

void SaveLoadGame::ReportDamage()
{
    auto& noted = NotedDamage();
    if (noted.empty()) {
        return;
    }
    SaveNotice notice;
    notice.Files = std::move(noted);
    // A moved-from vector has no promised content, so the clear makes sure the same files are not
    // reported twice.
    noted.clear();
    if (auto* panels = IPanelHost::Current()) {
        panels->ShowPanel(kStorageNoticePanel, notice);
    }
}

namespace {
// The newest generation of the save file that decodes, through the storage's
// one reader of generations; a damaged one is set aside with its time.
template <class Decode>
auto ReadSaveFile(const char* name, Decode decode) -> std::optional<decltype(decode(std::span<const std::uint8_t>{}))>
{
    using Value = decltype(decode(std::span<const std::uint8_t>{}));
    std::optional<Value> value;
    // The story's decoders refuse by throwing; here the refusal becomes the
    // status the storage's reader of generations takes.
    const auto check = [&](const std::string& bytes) -> Platform::Status {
        try {
            // Decoding doubles as the check, so the accepted bytes are not decoded a second time;
            // only SaveFileError counts as damage, and other exceptions pass out of this lambda.
            value = decode(
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            return Platform::Status::Ok();
        } catch (const Larkspur::SaveFileError& e) {
            // Drops a value left from an earlier call of the check, so a refused generation cannot
            // be returned as the result.
            value.reset();
            return Platform::Error{e.what()};
        }
    };
    auto read =
        Platform::ReadNewestGood(Storage(), name, check, [](std::string_view damaged, const std::string& reason) {
            return SaveLoadGame::SetAside(std::string(damaged), reason);
        });
    if (read.Damage) {
        // Cuts the leading slash, so "/data.bin" is noted as "data.bin".
        read.Damage->Name = std::string(name).substr(1);
        SaveLoadGame::NoteDamage(std::move(*read.Damage));
    }
    if (!read.Bytes) {
        return std::nullopt;
    }
    return value;
}
} // namespace

SaveLoadGame::SaveLoadGame()
{
    if (auto& context = GameContext::Current(); context.Saves == nullptr) {
        context.Saves = this;
    }
}

SaveLoadGame::~SaveLoadGame()
{
    // Clears only the entries that point at this object, so destroying a second instance leaves
    // the registered one in place, while destroying the registered one leaves no dangling pointer
    // in a live context.
    GameContext::ForEachLive([this](GameContext& context) {
        if (context.Saves == this) {
            context.Saves = nullptr;
        }
    });
}

namespace {
// The story's encoders refuse by throwing; past this point the refusal is a
// status like the disk's own failures.
template <class Encode> Platform::Status WriteEncoded(const char* name, Encode encode)
{
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding finishes before the file is touched, so a refused encode leaves the save on
        // disk as it was.
        bytes = encode();
    } catch (const std::exception& e) {
        return Platform::Error{e.what()};
    }
    return WriteFile(name, bytes);
}

Platform::Status WriteState()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr || driver->State() == nullptr) {
        return Platform::Error{"no story state"};
    }
    // Answers Ok rather than an error, so SaveGameState goes on to the unlock list and starts no
    // retry for a save that was skipped.
    if (driver->StoppedInALoop()) {
        Platform::Log::Warning("State save skipped: the story stopped in a loop; the last save is kept");
        return Platform::Status::Ok();
    }
    return WriteEncoded(PathConfig::SaveDataPath,
                        [driver] { return Larkspur::EncodeUserStateData(driver->State()->Data().Copy()); });
}

Platform::Status WriteUnlockList()
{
    auto* driver = StateMaster::Existing();
    if (driver == nullptr) {
        return Platform::Error{"no story driver"};
    }
    return WriteEncoded(PathConfig::SaveUnlockedPath,
                        [driver] { return Larkspur::EncodeUnlockList(driver->UnlockChapters); });
}
} // namespace

Platform::Status SaveLoadGame::SaveState()
{
    auto status = WriteState();
    if (!status) {
        Platform::Log::Error("State save failed: {}", status.error());
    }
    return status;
}

Platform::Status SaveLoadGame::SaveUnlockedChapter()
{
    auto status = WriteUnlockList();
    if (!status) {
        Platform::Log::Error("Unlock Chapters save failed: {}", status.error());
    }
    return status;
}

void SaveLoadGame::SaveGameState()
{
    // An older retry must end first, or two routines could be writing the same files while only
    // the newer handle is kept.
    m_Routines.Stop(currentErrorRoutine);
    if (!SaveState()) {
        // The unlock list is left to the routine, which writes it once the state has been saved.
        currentErrorRoutine = m_Routines.Start(UserStateFail());
        return;
    }
    if (!SaveUnlockedChapter()) {
        currentErrorRoutine = m_Routines.Start(UnlockedChaptersFail());
    }
}

void SaveLoadGame::ShowErrorPanel()
{
    if (auto* panels = IPanelHost::Current()) {
        panels->ShowPanel(kSaveErrorPanel, {});
    }
}

void SaveLoadGame::SetReason(const std::string& text)
{
    auto* panels = IPanelHost::Current();
    if (panels == nullptr) {
        return;
    }
    if (auto* view = dynamic_cast<ISaveErrorView*>(panels->FindPanel(kSaveErrorPanel))) {
        view->UpdateErrorText(text);
    }
}

Platform::Routine SaveLoadGame::UserStateFail()
{
    ShowErrorPanel();
    co_await Platform::NextFrame{};
    bool saved = false;
    // Three tries with a frame between them and no wait after the last; with the try in
    // SaveGameState that makes four.
    for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
        saved = SaveState().ok();
        if (!saved && attempt < 2) {
            co_await Platform::NextFrame{};
        }
    }
    if (!saved) {
        Platform::Log::Error("SAVE STATE FAILED COMPLETELY :V");
    } else {
        // Starts in the same frame as the successful state save, and the list gets three tries of
        // its own. Success leaves the routine here, so the lines after the loop are the failure
        // path for either file.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (SaveUnlockedChapter()) {
                SetReason(RecoveredText);
                co_return;
            }
            if (attempt < 2) {
                co_await Platform::NextFrame{};
            }
        }
        Platform::Log::Error("ULOCKED CHAPTER SAVE FAILED COMPLETELY :V");
    }
    SetReason(BothFailedText);
    Platform::Log::Error("SAVE COMPLETELY FAILED PLEASE CONTACT SUPPORT");
}

Platform::Routine SaveLoadGame::UnlockedChaptersFail()
{
    ShowErrorPanel();
    co_await Platform::NextFrame{};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (SaveUnlockedChapter()) {
            SetReason(RecoveredText);
            co_return;
        }
        if (attempt < 2) {
            co_await Platform::NextFrame{};
        }
    }
    Platform::Log::Error("ULOCKED CHAPTER SAVE FAILED COMPLETELY :V");
    SetReason(UnlockFailedText);
    Platform::Log::Error("SAVE COMPLETELY FAILED PLEASE CONTACT SUPPORT");
}

void SaveLoadGame::ReportUnusableFolder()
{
    const auto& problem = Storage().FolderStatus();
    if (problem) {
        return;
    }
    Platform::Log::Error("saves: {}; nothing will be saved", problem.error());
    ShowErrorPanel();
    SetReason(std::string(NoFolderText) + " (" + problem.error() + ").");
}

// The handle is not kept, so a pending delay cannot be stopped through currentErrorRoutine, and
// two calls lead to two saves.
void SaveLoadGame::StartSaveDelay() { m_Routines.Start(WaitToSave(5)); }

void SaveLoadGame::StartLongerSaveDelay() { m_Routines.Start(WaitToSave(15)); }

Platform::Routine SaveLoadGame::WaitToSave(int seconds)
{
    co_await Platform::WaitSeconds{static_cast<float>(seconds)};
    if (auto* clock = TimeMaster::Existing()) {
        // This routine leaves the clock alone during the wait and sets it running just before the
        // save.
        clock->Timing = true;
    }
    if (PlatformServices::Get().Host.DevelopmentBuild) {
        Platform::Log::Info("<<<< S A V I N G  G A M E >>>>");
    }
    SaveGameState();
    if (auto* driver = StateMaster::Existing()) {
        PlatformServices::Get().Preferences->SetInt("ReadMessageCount", static_cast<int>(driver->Messages.size()));
    }
}

std::optional<Larkspur::UserStateData> SaveLoadGame::LoadData()
{
    Platform::Log::Info("Save data load");
    return ReadSaveFile(PathConfig::SaveDataPath,
                        [](std::span<const std::uint8_t> bytes) { return Larkspur::DecodeUserStateData(bytes); });
}

std::optional<std::vector<std::string>> SaveLoadGame::LoadUnlockedChapter()
{
    return ReadSaveFile(PathConfig::SaveUnlockedPath,
                        [](std::span<const std::uint8_t> bytes) { return Larkspur::DecodeUnlockList(bytes); });
}

void SaveLoadGame::DeleteData()
{
    for (const char* name : {PathConfig::SaveDataPath, PathConfig::SaveUnlockedPath}) {
        // The previous generation goes too, or a damaged new save would
        // bring the deleted game back.
        for (const std::string& file : {std::string(name), Platform::BackupName(name)}) {
            // Checked first so that a missing file is not logged as a failed delete; a real
            // failure is logged and the loop goes on to the next file.
            if (!Storage().Exists(file)) {
                continue;
            }
            if (const auto deleted = Storage().Delete(file); !deleted) {
                Platform::Log::Error("saves: could not delete {}: {}", file, deleted.error());
            }
        }
    }
}

} // namespace Ossel
