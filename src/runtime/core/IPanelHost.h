#pragma once

// IPanelHost: what the managers need of the panel manager, which lives in the
// layer above them. The panel manager installs itself when it starts; until
// then (and in tests without panels) Current() is null and panel requests are
// skipped. IPanel is the base of every panel, so a manager can ask a panel
// found by name for one of the screen interfaces below (dynamic_cast).

#include <any>
#include <functional>
#include <string>

namespace Larkspur {
class CutsceneEventArgs;
}

namespace Ossel {

class IPanel {
public:
    virtual ~IPanel() = default;
};

class IPanelHost {
public:
    virtual ~IPanelHost() = default;
    // Shows the panel of that name, creating it with the class registered
    // for the name when it does not exist yet.
    virtual void ShowPanel(const std::string& name, const std::any& param) = 0;
    virtual void HidePanel(const std::string& name) = 0;
    virtual bool IsPanelOpen(const std::string& name) const = 0;
    // The live panel of that name, or null.
    virtual IPanel* FindPanel(const std::string& name) const = 0;
    // Sets the intensity digit of the screen effects.
    virtual void SetScreenEffectIntensity(int intensity) = 0;

    // The game context's panel host: the one set, or else the provider's
    // (which may create the panel manager on first use, as the managers'
    // accessor does).
    static IPanelHost* Current();
    static void SetCurrent(IPanelHost* host);
    static void SetProvider(std::function<IPanelHost*()> provider);
};

// The cutscene screen ("CutscenePanel").
class ICutsceneScreen {
public:
    virtual ~ICutsceneScreen() = default;
    virtual void CancelRunes() = 0;
    virtual void StartCutscene(const Larkspur::CutsceneEventArgs& args) = 0;
};

// The transition panel that plays the credits ("TransitionPanel").
class ICreditsScreen {
public:
    virtual ~ICreditsScreen() = default;
    // Plays "PlaybackCredits" and marks credits and animation as playing.
    virtual void PlaybackCredits() = 0;
};

// The settings screen ("SettingsPanel").
class ISkipSettingView {
public:
    virtual ~ISkipSettingView() = default;
    virtual void RefreshSkip() = 0;
};

// The save-error panel ("SaveError").
class ISaveErrorView {
public:
    virtual ~ISaveErrorView() = default;
    virtual void UpdateErrorText(const std::string& text) = 0;
};

} // namespace Ossel
