#include "runtime/save/SaveLoadGame.h"

#include "runtime/core/IPanelHost.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/save/SaveNotice.h"
#include "runtime/state/StateMaster.h"
#include "runtime/time/LocalTime.h"
#include "runtime/time/TimeMaster.h"
#include "story/state/SaveFileError.h"
#include "story/state/SaveFormat.h"

#include <exception>

#include "platform/log/Log.h"

namespace Ossel {

SaveLoadGame* SaveLoadGame::instance = nullptr;

namespace {
constexpr const char* kSaveErrorPanel = "SaveError";
constexpr const char* kStorageNoticePanel = "StorageNotice";

IPrivateStorage& Storage() { return *PlatformServices::Get().Storage; }

bool WriteFile(const char* name, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    auto result = Storage().Write(name, bytes);
    error = result.Error;
    return result.Ok();
}

} // namespace

// Keeps an unreadable save file for support instead of overwriting it with
// the next save.
std::string SaveLoadGame::SetAside(const std::string& name, const std::string& reason)
{
    const auto stamp = TimeMaster::FormatDateTime(LocalNow(*PlatformServices::Get().Clock));
    std::string aside = name + ".damaged-" + stamp;
    for (char& c : aside) {
        if (c == ':') {
            c = '-';
        }
    }
    Platform::Log::Error("saves: {} cannot be read ({}); set aside as {}", name, reason, aside);
    auto moved = Storage().Rename(name, aside);
    if (!moved.Ok()) {
        Platform::Log::Error("saves: could not set {} aside: {}", name, moved.Error);
        return {};
    }
    return Storage().Where(aside);
}

namespace {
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
    noted.clear();
    if (auto* panels = IPanelHost::Current()) {
        panels->ShowPanel(kStorageNoticePanel, notice);
    }
}

namespace {
template <class Decode>
auto ReadSaveFile(const char* name, Decode decode) -> std::optional<decltype(decode(std::span<const std::uint8_t>{}))>
{
    using Value = decltype(decode(std::span<const std::uint8_t>{}));
    // One generation: its bytes and value, or why it cannot be used.
    auto attempt = [&](const std::string& file, std::vector<std::uint8_t>& bytes,
                       std::string& reason) -> std::optional<Value> {
        auto read = Storage().Read(file, reason);
        if (!read) {
            return std::nullopt;
        }
        bytes = std::move(*read);
        try {
            return decode(std::span<const std::uint8_t>(bytes));
        } catch (const Larkspur::SaveFileError& e) {
            reason = e.what();
        }
        return std::nullopt;
    };
    if (!Storage().Exists(name)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (auto value = attempt(name, bytes, reason)) {
        return value;
    }
    Platform::DamagedFile damage;
    damage.Name = std::string(name).substr(1);
    damage.Reason = reason;
    damage.KeptAs = SaveLoadGame::SetAside(name, reason);
    const std::string backup = Platform::BackupName(name);
    std::optional<Value> value;
    std::string backupReason;
    if (Storage().Exists(backup)) {
        value = attempt(backup, bytes, backupReason);
    }
    if (value) {
        // Back in place, so a crash before the next save still finds it.
        if (auto restored = Storage().Write(name, bytes); !restored.Ok()) {
            Platform::Log::Error("saves: could not put {} back as {}: {}", backup, name, restored.Error);
        }
        damage.Restored = true;
        Platform::Log::Info("saves: {} read from its previous generation", name);
    } else if (!backupReason.empty()) {
        Platform::Log::Error("saves: {} cannot be read either ({})", backup, backupReason);
    }
    SaveLoadGame::NoteDamage(std::move(damage));
    return value;
}
} // namespace

SaveLoadGame::SaveLoadGame()
{
    if (instance == nullptr) {
        instance = this;
    }
}

SaveLoadGame::~SaveLoadGame()
{
    if (instance == this) {
        instance = nullptr;
    }
}

bool SaveLoadGame::SaveState()
{
    try {
        auto* driver = StateMaster::Existing();
        if (driver == nullptr || driver->State() == nullptr) {
            throw std::runtime_error("no story state");
        }
        if (driver->StoppedInALoop()) {
            Platform::Log::Warning("State save skipped: the story stopped in a loop; the last save is kept");
            return true;
        }
        const auto bytes = Larkspur::EncodeUserStateData(driver->State()->Data().Copy());
        std::string error;
        if (!WriteFile(PathConfig::SaveDataPath, bytes, error)) {
            throw std::runtime_error(error);
        }
        return true;
    } catch (const std::exception& e) {
        Platform::Log::Error("State save failed: {}", e.what());
    }
    return false;
}

bool SaveLoadGame::SaveUnlockedChapter()
{
    try {
        auto* driver = StateMaster::Existing();
        if (driver == nullptr) {
            throw std::runtime_error("no story driver");
        }
        const auto bytes = Larkspur::EncodeUnlockList(driver->UnlockChapters);
        std::string error;
        if (!WriteFile(PathConfig::SaveUnlockedPath, bytes, error)) {
            throw std::runtime_error(error);
        }
        return true;
    } catch (const std::exception& e) {
        Platform::Log::Error("Unlock Chapters save failed: {}", e.what());
    }
    return false;
}

void SaveLoadGame::SaveGameState()
{
    m_Routines.Stop(currentErrorRoutine);
    if (!SaveState()) {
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

Routine SaveLoadGame::UserStateFail()
{
    ShowErrorPanel();
    co_await NextFrame{};
    bool saved = false;
    for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
        saved = SaveState();
        if (!saved && attempt < 2) {
            co_await NextFrame{};
        }
    }
    if (!saved) {
        Platform::Log::Error("SAVE STATE FAILED COMPLETELY :V");
    } else {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (SaveUnlockedChapter()) {
                SetReason(RecoveredText);
                co_return;
            }
            if (attempt < 2) {
                co_await NextFrame{};
            }
        }
        Platform::Log::Error("ULOCKED CHAPTER SAVE FAILED COMPLETELY :V");
    }
    SetReason(BothFailedText);
    Platform::Log::Error("SAVE COMPLETELY FAILED PLEASE CONTACT SUPPORT");
}

Routine SaveLoadGame::UnlockedChaptersFail()
{
    ShowErrorPanel();
    co_await NextFrame{};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (SaveUnlockedChapter()) {
            SetReason(RecoveredText);
            co_return;
        }
        if (attempt < 2) {
            co_await NextFrame{};
        }
    }
    Platform::Log::Error("ULOCKED CHAPTER SAVE FAILED COMPLETELY :V");
    SetReason(UnlockFailedText);
    Platform::Log::Error("SAVE COMPLETELY FAILED PLEASE CONTACT SUPPORT");
}

void SaveLoadGame::ReportUnusableFolder()
{
    const auto problem = Storage().FolderProblem();
    if (problem.Ok()) {
        return;
    }
    Platform::Log::Error("saves: {}; nothing will be saved", problem.Error);
    ShowErrorPanel();
    SetReason(std::string(NoFolderText) + " (" + problem.Error + ").");
}

void SaveLoadGame::StartSaveDelay() { m_Routines.Start(WaitToSave(5)); }

void SaveLoadGame::StartLongerSaveDelay() { m_Routines.Start(WaitToSave(15)); }

Routine SaveLoadGame::WaitToSave(int seconds)
{
    co_await WaitSeconds{static_cast<float>(seconds)};
    if (auto* clock = TimeMaster::Existing()) {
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
        if (!Storage().Exists(name) && !Storage().Exists(Platform::BackupName(name))) {
            continue;
        }
        auto result = Storage().Delete(name);
        if (!result.Ok()) {
            Platform::Log::Error("saves: could not delete {}: {}", name, result.Error);
        }
    }
}

} // namespace Ossel
