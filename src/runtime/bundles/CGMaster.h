#pragma once

// CGMaster: the picture collection. Keeps the story pictures ("CGs", ids
// "1" to "12") loaded so far, knows which the player has unlocked (the
// "CG_<id>" preference, or the story snapshot's picture map), records a
// picture as unlocked when a chat message carries it, and announces each
// unlock on the bus (OnUnlockCG). It hands out each picture decoded, once
// per loaded file, to the album, its viewer and the chat alike.

#include "platform/render/Texture.h"
#include "runtime/bundles/ABMaster.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/core/SingletonBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Ossel {

struct CGData {
    std::string CGID;
    std::string Name;
    bool Unlocked = false;
    // The picture file's bytes.
    std::shared_ptr<const std::string> Texture;
};

class CGMaster : public SingletonBase<CGMaster> {
public:
    using CGCallback = std::function<void(const CGData&)>;

    void Init() override;

    // Calls back with the picture, loading it from its bundle the first time.
    // A picture that cannot be loaded never calls back.
    void GetCG(int id, CGCallback callback);
    void GetCG(const std::string& id, CGCallback callback);

    // Stores a loaded picture, unlocked from its preference or the snapshot.
    void AddCG(std::shared_ptr<const std::string> texture, const std::string& cgid, const std::string& name);

    // Marks the picture unlocked, stores "CG_<id>" = 1, sends OnUnlockCG.
    void UnlockCG(const std::string& id);

    // The picture unlocked last during this run.
    const std::string& LastCG() const { return m_LastCG; }

    // The picture loaded so far, or null.
    const CGData* Find(const std::string& id) const;

    // The picture's texture, decoded once per file; null (logged once) when
    // it has no image or its file does not decode.
    std::shared_ptr<Platform::Texture> Picture(const CGData& data);
    // The picture manager's Picture; null without a picture manager.
    static std::shared_ptr<Platform::Texture> PictureOf(const CGData& data);

private:
    Platform::Routine LoadCGFromBundle(std::string name, ABMaster::Bundle bundle, CGCallback callback);
    bool SnapshotUnlocked(const std::string& id) const;

    bool m_IsInit = false;
    std::map<std::string, CGData> m_CGs;
    struct Decoded {
        std::shared_ptr<const std::string> From;
        std::shared_ptr<Platform::Texture> Texture;
    };
    std::map<std::string, Decoded> m_Decoded;
    std::string m_LastCG;
    ManagerRoutines m_Routines;
};

} // namespace Ossel
