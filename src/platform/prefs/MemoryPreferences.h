/*
 * Stands in for the preference store with two open maps, one for integers and one for strings. The
 * setters keep a key in at most one of them by erasing it from the other, so the last type written
 * wins, as in a store with one value per key. Code that fills the maps directly has to keep that
 * rule itself.
 */
#pragma once

// Preferences kept in memory, for tests: the values are open to look at and
// set directly, and Save only counts.

#include <map>

#include "platform/prefs/PreferenceStore.h"

namespace Platform {

class MemoryPreferences final : public IPreferenceStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override
    {
        const auto it = Ints.find(key);
        return it == Ints.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, std::int32_t value) override
    {
        // After SetString("a", "x") and SetInt("a", 1), GetString("a") must give its fallback,
        // which it would not if the old string stayed.
        Strings.erase(std::string(key));
        Ints[std::string(key)] = value;
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override
    {
        const auto it = Strings.find(key);
        return it == Strings.end() ? std::string(fallback) : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override
    {
        Ints.erase(std::string(key));
        Strings[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return Ints.contains(key) || Strings.contains(key); }
    void DeleteKey(std::string_view key) override
    {
        Ints.erase(std::string(key));
        Strings.erase(std::string(key));
    }
    void DeleteAll() override
    {
        Ints.clear();
        Strings.clear();
    }
    // Cannot fail, and leaves the values alone; DeleteAll in turn does not reset the count.
    Status Save() override
    {
        ++Saves;
        return Status::Ok();
    }

    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, std::int32_t, std::less<>> Ints;
    std::map<std::string, std::string, std::less<>> Strings;
    int Saves = 0;
};

} // namespace Platform
