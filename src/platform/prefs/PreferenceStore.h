#pragma once

// The key-value preference store as the game sees it: small settings and
// counters by key, integer and string values, kept in memory until Save.
// Preferences is the one on disk; MemoryPreferences keeps them in memory for
// tests.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace Platform {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    // The integer under `key`, or `fallback` when absent or not an integer.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // The string under `key`, or `fallback` when absent or not a string.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // True when the key holds any value.
    virtual bool HasKey(std::string_view key) const = 0;
    // Removes one key (no effect when absent).
    virtual void DeleteKey(std::string_view key) = 0;
    // Removes every key.
    virtual void DeleteAll() = 0;
    // Writes the store; the failure's reason is logged and returned.
    virtual Status Save() = 0;
};

} // namespace Platform
