/*
 * Keeps preferences in a map of integer-or-string values, filled once from a JSON file when the
 * object is made and written back only by Save. Getters and setters work on the map alone, so
 * changes not saved are lost with the object. Loading does not fail towards the caller: without a
 * usable file the map stays empty and each getter returns its fallback.
 */
#include "platform/prefs/Preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Generations.h"
#include "platform/storage/PrivateStorage.h"

namespace Platform {

namespace {

constexpr int kFormatVersion = 1;

} // namespace

// Keeps a pointer to the storage, which must therefore outlive this object. Load runs in the body,
// after the storage and file name have been set.
Preferences::Preferences(const PrivateStorage& storage, std::string fileName)
    : m_Storage(&storage), m_FileName(std::move(fileName))
{
    Load();
}

void Preferences::Load()
{
    nlohmann::json doc;
    // The check parses into `doc` as a side effect, so the values are taken from there below and
    // the returned bytes are not parsed again.
    auto read = ReadNewestGood(*m_Storage, m_FileName, [&doc](const std::string& content) -> Status {
        doc = nlohmann::json::parse(content, nullptr, false);
        if (doc.is_discarded()) {
            return Error{"not JSON"};
        }
        // The order matters: asking a non-object for a key throws, and [] on a missing key would
        // insert a null.
        if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
            return Error{"no \"values\" object"};
        }
        return Status::Ok();
    });
    // Taken before the early return, so damage is remembered even when no content could be used.
    m_LoadDamage = std::move(read.Damage);
    // No bytes and no damage is the quiet case, with nothing to warn about.
    if (!read.Bytes) {
        if (m_LoadDamage) {
            Log::Warning("prefs: {} is damaged; starting from defaults", m_FileName);
        }
        return;
    }
    // An unusable entry, such as 1.5 or true, costs only itself. It is not in the map, so the next
    // Save writes the file without it.
    for (const auto& [key, value] : doc["values"].items()) {
        if (value.is_string()) {
            m_Values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
            m_Values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else {
            Log::Warning("prefs: skipping \"{}\" in {}: not a 32-bit integer or a string", key, m_FileName);
        }
    }
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const
{
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return fallback;
    }
    // Null when the key holds a string. Nothing is converted: a stored "12" gives the fallback,
    // not 12.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value != nullptr ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, std::int32_t value)
{
    // Replaces the old value whatever its type, so a key holds one value and can change from
    // string to integer.
    m_Values.insert_or_assign(std::string(key), value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return std::string(fallback);
    }
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    m_Values.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

void Preferences::DeleteKey(std::string_view key)
{
    // Found first and erased by iterator, which needs no string built from the view.
    if (const auto it = m_Values.find(key); it != m_Values.end()) {
        m_Values.erase(it);
    }
}

void Preferences::DeleteAll() { m_Values.clear(); }

Status Preferences::Save()
{
    // Starts as an object so that an empty store is written as {}; a null would be refused by the
    // check in Load.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : m_Values) {
        // Writes an integer as a JSON number and a string as a JSON string, which is how Load
        // tells them apart again.
        std::visit([&values, &k = key](const auto& v) { values[k] = v; }, value);
    }
    const nlohmann::json doc = {{"version", kFormatVersion}, {"values", values}};
    // Invalid UTF-8 in a key or value is replaced rather than making the whole save fail.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A failed write leaves the map as it was, so Save can be called again.
    Status status = m_Storage->WriteKeepingPrevious(m_FileName, text);
    if (!status) {
        Log::Error("prefs: cannot save {}: {}", m_FileName, status.error());
    }
    return status;
}

} // namespace Platform
