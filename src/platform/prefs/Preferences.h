#pragma once

// The key-value preference store: small settings and counters by key, with
// integer and string values. Changes stay in memory until Save writes them
// all to one JSON file in the private storage (atomically). A key holds one
// value; setting an integer over a string (or back) replaces it, and reading
// a key as the other type gives the default.
//
// The file is kept in generations (Generations.h): each save leaves the one
// before as "prefs.json.bak". Loading a damaged file (not JSON, wrong shape)
// sets it aside ("prefs.json.damaged", then ".damaged-1" and so on, never
// deleted) and loads the previous generation, or starts from defaults when
// that is damaged too; LoadDamage() tells which. Single entries of an
// unusable type are skipped with a warning and the rest is kept.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Result.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/storage/Generations.h"

#include <optional>

namespace Platform {

class PrivateStorage;

class Preferences final : public IPreferenceStore {
public:
    static constexpr std::string_view kDefaultFileName = "prefs.json";

    // Reads the store from `fileName` in `storage` (missing file: empty store).
    // The storage must outlive the store.
    explicit Preferences(const PrivateStorage& storage, std::string fileName = std::string(kDefaultFileName));

    // The integer under `key`, or `fallback` when absent or not an integer.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    // The string under `key`, or `fallback` when absent or not a string.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // True when the key holds any value.
    bool HasKey(std::string_view key) const override;
    // Removes one key (no effect when absent).
    void DeleteKey(std::string_view key) override;
    // Removes every key.
    void DeleteAll() override;
    // Writes the store to its file; the failure's reason is logged and returned.
    Status Save() override;

    // What loading found when the newest file could not be used; none when it
    // could (or there was none).
    const std::optional<DamagedFile>& LoadDamage() const { return m_LoadDamage; }

    // Every key and value, for the headless player's dump.
    using Value = std::variant<std::int32_t, std::string>;
    const std::map<std::string, Value, std::less<>>& Entries() const { return m_Values; }

private:
    void Load();

    const PrivateStorage* m_Storage;
    std::string m_FileName;
    std::map<std::string, Value, std::less<>> m_Values;
    std::optional<DamagedFile> m_LoadDamage;
};

} // namespace Platform
