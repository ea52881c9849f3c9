#pragma once

// UIMaster: the panel manager. Creates a panel the first time it is shown
// (from its template under "UI/", with the panel class registered for its
// name), keeps it by name, shows and hides it plainly or with a fade or
// slide, and destroys all panels when a menu hands over to another scene.
// It also turns the story's special events into screen effects and bus
// events, and offers layout values the screens share.
//
// Special event ids have four characters: the first is the intensity digit,
// the fourth the action ('0' shaking, '1' interference, '2' rune transfer
// (classic theme), '3' end performance, '4' volumetric light, '5' black
// screen dissolve, '6' name switch, with the third as its argument).
//
// Sections: panels (ShowUI ... DestroyAllUI); animations (FadeInUI,
// FadeOutUI); story hooks (Init, OnSpecialEvent,
// ShowScreenEffect); layout (CanvasResolution, KeyboardHeight).

#include "platform/core/Ref.h"
#include "platform/scene/World.h"
#include "runtime/core/IPanelHost.h"
#include "runtime/core/ManagerRunner.h"
#include "runtime/core/SingletonBase.h"
#include "story/state/Event.h"
#include "ui/BaseUI.h"
#include "ui/Direction.h"
#include "ui/ScreenEffect.h"
#include "ui/Theme.h"
#include "ui/UIAnimation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ossel {

class UIMaster : public SingletonBase<UIMaster>, public IPanelHost {
public:
    // Adds the panel class to a freshly created, inactive panel object.
    using PanelFactory = std::function<BaseUI&(Platform::GameObject&)>;
    // Instantiates the template at a resource path ("UI/SettingsPanel");
    // null when there is none.
    using TemplateLoader = std::function<Platform::GameObject*(Platform::World&, const std::string& path)>;

    static constexpr float KeyboardHeight = 800.0f;

    UIMaster();
    ~UIMaster() override;

    // The world the panels live in; set before Init.
    void SetWorld(Platform::World* world) { m_World = world; }
    Platform::World* World() const { return m_World; }
    // How templates are instantiated (default: an empty object per name).
    void SetTemplateLoader(TemplateLoader loader) { m_TemplateLoader = std::move(loader); }
    // The class a name gets when a generic show creates it.
    void RegisterPanel(const std::string& name, PanelFactory factory) { m_Factories[name] = std::move(factory); }
    template <class T> void RegisterPanel(const std::string& name)
    {
        RegisterPanel(name, [](Platform::GameObject& o) -> BaseUI& { return o.AddComponent<T>(); });
    }
    // Starts the camera effects of the main camera (shaking, interference,
    // flashing); set by the camera effects.
    void SetCameraEffects(std::function<void(ScreenEffect)> effects) { m_CameraEffects = std::move(effects); }
    // Completes a newly made special-effect camera (its camera and the
    // renderer of its light); set by the camera effects.
    void SetSpecialEffectCameraSetup(std::function<void(Platform::GameObject&)> setup)
    {
        m_SpecialEffectCameraSetup = std::move(setup);
    }

    // Subscribes to the special events of the story (through the driver's
    // relay, so every later story state is followed) and of the sound
    // manager, reads the theme. Once.
    void Init() override;

    // Shows the panel, creating it first with class T when absent.
    template <class T> T* ShowUI(const std::string& uiName, const std::any& param = {})
    {
        BaseUI* panel = Obtain(uiName, [](Platform::GameObject& o) -> BaseUI& { return o.AddComponent<T>(); });
        if (panel != nullptr) {
            panel->Show(param);
        }
        return dynamic_cast<T*>(panel);
    }
    template <class T> T* ShowUI(const std::string& uiName, BaseUI::Callback callback, const std::any& param)
    {
        BaseUI* panel = Obtain(uiName, [](Platform::GameObject& o) -> BaseUI& { return o.AddComponent<T>(); });
        if (panel != nullptr) {
            panel->Show(std::move(callback), param);
        }
        return dynamic_cast<T*>(panel);
    }
    // Shows with the class registered for the name (BaseUI when none).
    BaseUI* ShowUI(const std::string& uiName, const std::any& param = {});
    void HideUI(const std::string& uiName);
    BaseUI* GetUI(const std::string& uiName) const;
    bool IsUIOpen(const std::string& uiName) const;
    void DestroyUI(const std::string& uiName);
    void DestroyAllUI();
    // Builds an element template ("UI/OptionUI") under `parent`, keeping
    // its local layout; null (logged) when there is no such template.
    Platform::GameObject* InstantiateTemplate(const std::string& path, Platform::GameObject& parent);

    // Creates the panel if needed (a new one gets an alpha group) and brings
    // it in: Fade fades in, the slides slide in from their side. Any other
    // value shows and animates nothing.
    template <class T>
    void FadeInUI(const std::string& uiName, UIAnimation animation, float time, const std::any& param = {})
    {
        FadeIn(
            uiName, [](Platform::GameObject& o) -> BaseUI& { return o.AddComponent<T>(); }, animation, time, param);
    }
    // Takes the panel out: Fade fades out, the slides slide out towards
    // their side; the panel is hidden at the end.
    void FadeOutUI(const std::string& uiName, UIAnimation animation, float time);

    // A special event id from the story or a sound cue.
    void OnSpecialEvent(const std::string& specialEventId);
    void ShowScreenEffect(ScreenEffect effect);

    // The scene object named "UI" (looked up again after a scene change).
    Platform::GameObject* UIRoot();
    // The special-effect camera, made anew when missing.
    Platform::GameObject* SpecialEffectCamera();
    // Width and height of the UI root, measured on first request.
    std::pair<float, float> CanvasResolution();
    Theme GetTheme() const { return m_Theme; }
    // The names of the panels now shown, in name order.
    std::vector<std::string> OpenPanels() const;
    // The Back key: offered to the open panels from the topmost down until
    // one takes it; false when none did.
    bool Back();
    // A key of keyboard play, offered the same way; true when a panel took it.
    bool Key(Platform::Key key);

    // IPanelHost, for the managers below.
    void ShowPanel(const std::string& name, const std::any& param) override { ShowUI(name, param); }
    void HidePanel(const std::string& name) override { HideUI(name); }
    bool IsPanelOpen(const std::string& name) const override { return IsUIOpen(name); }
    IPanel* FindPanel(const std::string& name) const override { return GetUI(name); }
    void SetScreenEffectIntensity(int intensity) override { ScreenEffectIntensity = intensity; }

    // The intensity digit of the last special event.
    int ScreenEffectIntensity = 0;

private:
    bool OfferTopDown(const std::function<bool(BaseUI&)>& offer);
    BaseUI* Obtain(const std::string& uiName, const PanelFactory& factory, bool* created = nullptr);
    void FadeIn(const std::string& uiName, const PanelFactory& factory, UIAnimation animation, float time,
                const std::any& param);
    Platform::Routine FadeInRoutine(Platform::Ref<BaseUI> panel, float time, std::any param);
    Platform::Routine FadeOutRoutine(Platform::Ref<BaseUI> panel, float time);
    Platform::Routine SlideInRoutine(Platform::Ref<BaseUI> panel, Direction from, float time, std::any param);
    Platform::Routine SlideOutRoutine(Platform::Ref<BaseUI> panel, Direction to, float time);
    Platform::Routine DelayedDissolve();
    Platform::Routine VolumetricLightRoutine(std::function<void()> completion);

    Platform::World* m_World = nullptr;
    Platform::Ref<Platform::GameObject> m_UIRoot;
    Platform::Ref<Platform::GameObject> m_SpecialEffectCamera;
    std::map<std::string, Platform::Ref<BaseUI>> m_DicUI;
    std::map<std::string, PanelFactory> m_Factories;
    TemplateLoader m_TemplateLoader;
    std::function<void(ScreenEffect)> m_CameraEffects;
    std::function<void(Platform::GameObject&)> m_SpecialEffectCameraSetup;
    bool m_IsInit = false;
    Theme m_Theme = Theme::Classic;
    std::pair<float, float> m_CanvasResolution{0.0f, 0.0f};
    Larkspur::ScopedConnection m_StorySpecialEvents;
    Larkspur::ScopedConnection m_SoundSpecialEvents;
    ManagerRoutines m_Routines;
};

} // namespace Ossel
