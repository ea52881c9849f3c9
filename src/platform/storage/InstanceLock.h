#pragma once

// InstanceLock: one game instance per storage folder. The instance that
// holds the lock on "<folder>/instance.lock" (an advisory lock, released by
// the system when the process ends, however it ends) owns the saves; a
// second instance finds it taken and plays nothing. The second one may ask
// the first to come to the front: it creates "<folder>/instance.raise", an
// empty file that the holder polls for and removes. Nothing is read from
// either file, so nothing from outside can steer the holder.

#include <filesystem>

namespace Platform {

class InstanceLock {
public:
    // Tries to take the lock of `folder`; Held() says whether it did.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Whether this instance holds the folder.
    bool Held() const { return m_Held; }
    // From a second instance: asks the holder to raise its window.
    void RequestRaise() const;
    // For the holder: whether a raise was asked for since the last call.
    bool TakeRaiseRequest() const;

private:
    std::filesystem::path m_Folder;
    int m_Fd = -1;
    bool m_Held = false;
};

} // namespace Platform
