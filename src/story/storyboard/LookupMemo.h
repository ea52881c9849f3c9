#pragma once
// The results of a table's lookups, kept by key after the first time.
//
// Story tables are immutable once loaded, so a kept result equals a fresh one. A lookup
// that throws keeps nothing, so it fails the same way the next time. Safe to use from
// several threads; results are shared and never changed.

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Larkspur::Storyboard {

template <typename TValue> class LookupMemo {
public:
    // The kept result for `key`, or the one `make()` returns, kept from now on.
    template <typename TMake> std::shared_ptr<const TValue> Get(const std::string& key, TMake make) const
    {
        const std::lock_guard lock(m_Lock);
        const auto kept = m_Kept.find(key);
        if (kept != m_Kept.end()) {
            return kept->second;
        }
        auto value = std::make_shared<const TValue>(make());
        m_Kept.emplace(key, value);
        return value;
    }

private:
    mutable std::mutex m_Lock;
    mutable std::unordered_map<std::string, std::shared_ptr<const TValue>> m_Kept;
};

} // namespace Larkspur::Storyboard
