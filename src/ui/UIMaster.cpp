/*
 * Creates, shows, animates and destroys the game's panels, and turns special events of the story
 * and the sound into screen effects. Panels are found by name in a map of weak references; Obtain
 * makes a missing one from its template and puts it under the "UI" root. Show, hide and back or
 * key input work on those panels, while fades, slides and the light shafts run as routines over
 * several frames. Special events from both sources meet in OnSpecialEvent, which sets the shared
 * intensity before it picks the effect. Init must run after the state and sound managers exist,
 * because it subscribes only to those it finds.
 */
#include "ui/UIMaster.h"

#include "platform/widgets/AlphaGroup.h"
#include "runtime/core/PathConfig.h"
#include "runtime/core/PlatformServices.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/BusEvents.h"
#include "runtime/events/EventHandler.h"
#include "runtime/save/SaveLoadGame.h"
#include "runtime/sound/SoundMaster.h"
#include "runtime/state/StateMaster.h"
#include "ui/ReducedMotion.h"
#include "ui/VolumetricLight.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Ossel {

namespace {
// The clamp takes care of the last frame of an animation, which usually overshoots: with 1.05 s
// elapsed of 1 s, t is 1.05 and the result is exactly b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Platform::Vector2 Lerp(Platform::Vector2 a, Platform::Vector2 b, float t)
{
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// Where a panel starts or ends its slide, one full panel size away from the centre position. For a
// panel of 800 by 600, Left gives (-800, 0) and Top gives (0, 600). The absolute sizes make the
// sign depend on the direction alone.
Platform::Vector2 SlideOffset(const BaseUI& panel, Direction direction)
{
    const auto rect = panel.Object().Transform().LocalRect();
    const float w = std::abs(rect.width);
    const float h = std::abs(rect.height);
    switch (direction) {
    case Direction::Top:
        return {0.0f, h};
    case Direction::Bottom:
        return {0.0f, -h};
    case Direction::Left:
        return {-w, 0.0f};
    case Direction::Right:
        return {w, 0.0f};
    }
    return {};
}

void SetLocalPosition(BaseUI& panel, Platform::Vector2 position)
{
    // Slides move a panel in x and y only; its depth is read back and kept.
    auto current = panel.Object().Transform().LocalPosition();
    panel.Object().Transform().SetLocalPosition({position.x, position.y, current.z});
}

bool DevBuild() { return PlatformServices::Get().Host.DevelopmentBuild; }
} // namespace

UIMaster::UIMaster() = default;

UIMaster::~UIMaster()
{
    // Clears the host only while it is this object, so a host registered later is not removed by
    // the end of an older one.
    if (IPanelHost::Current() == this) {
        IPanelHost::SetCurrent(nullptr);
    }
}

void UIMaster::Init()
{
    SingletonBase::Init();
    // Guards against a second subscription, which would run each special event twice.
    if (m_IsInit) {
        return;
    }
    IPanelHost::SetCurrent(this);
    ScreenEffectIntensity = 0;
    if (auto* driver = StateMaster::Existing()) {
        m_StorySpecialEvents = driver->Story().SpecialEvent.Subscribe(
            [this](Larkspur::UserState&, const Larkspur::SpecialEventArgs& args) {
                OnSpecialEvent(args.SpecialEventId);
            });
    }
    if (auto* sound = SoundMaster::Existing()) {
        m_SoundSpecialEvents = sound->SpecialEvent.Subscribe(
            [this](SoundMaster&, const SoundCueEventArgs& args) { OnSpecialEvent(args.SpecialEventId); });
    }
    m_Theme = Theme::Classic;
    if (auto* driver = StateMaster::Existing(); driver != nullptr && driver->State() != nullptr) {
        const auto& globals = driver->State()->GlobalVariables();
        // The theme is read once, here: a true global variable "1" gives Fantasy, while a false or
        // absent one, or no state yet, leaves Classic. A later change of the variable has no
        // effect on it.
        if (auto it = globals.find("1"); it != globals.end() && it->second) {
            m_Theme = Theme::Fantasy;
        }
    }
    m_IsInit = true;
}

Platform::GameObject* UIMaster::UIRoot()
{
    // Looked up again once the cached root is gone, for example after a scene change. Null means
    // there is no world or no "UI" object in it, and callers have to expect that.
    if (m_UIRoot.Get() == nullptr && m_World != nullptr) {
        m_UIRoot = m_World->Find("UI");
    }
    return m_UIRoot.Get();
}

// Returns the live panel of that name or makes one, without showing it. Null comes back only when
// there is no UI root. The created flag is only ever set to true, so the caller must start it as
// false.
BaseUI* UIMaster::Obtain(const std::string& uiName, const PanelFactory& factory, bool* created)
{
    auto* root = UIRoot();
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* live = GetUI(uiName)) {
        return live;
    }
    const std::string path = std::string(PathConfig::UIPath) + uiName;
    Platform::GameObject* object = m_TemplateLoader ? m_TemplateLoader(*m_World, path) : nullptr;
    if (object == nullptr) {
        if (m_TemplateLoader) {
            Platform::Log::Warning("panels: no template {}; showing an empty panel", path);
        }
        // A missing template still yields a panel, on a bare object, so callers get something they
        // can show and hide.
        object = &m_World->CreateObject(uiName);
    }
    object->SetName(uiName);
    // Inactive before the class is added: its creation callbacks wait for Show.
    object->SetActive(false);
    BaseUI& panel = factory(*object);
    panel.SetUIName(uiName);
    panel.UIInit();
    object->SetParent(root);
    // Replaces the entry of a destroyed panel, if one was left behind under the same name.
    m_DicUI[panel.UIName()] = &panel;
    if (created != nullptr) {
        *created = true;
    }
    return &panel;
}

BaseUI* UIMaster::ShowUI(const std::string& uiName, const std::any& param)
{
    auto factory = m_Factories.find(uiName);
    // A name without a registered class gets a plain BaseUI, which is enough for a panel that only
    // has to appear and disappear.
    BaseUI* panel = factory != m_Factories.end()
                        ? Obtain(uiName, factory->second)
                        : Obtain(uiName, [](Platform::GameObject& o) -> BaseUI& { return o.AddComponent<BaseUI>(); });
    if (panel != nullptr) {
        panel->Show(param);
    }
    return panel;
}

void UIMaster::HideUI(const std::string& uiName)
{
    if (auto* panel = GetUI(uiName)) {
        panel->Hide();
    }
}

BaseUI* UIMaster::GetUI(const std::string& uiName) const
{
    auto it = m_DicUI.find(uiName);
    // Null covers both a name never made and a panel destroyed since, as its entry can outlast it.
    return it == m_DicUI.end() ? nullptr : it->second.Get();
}

bool UIMaster::IsUIOpen(const std::string& uiName) const
{
    auto* panel = GetUI(uiName);
    return panel != nullptr && panel->IsShow();
}

Platform::GameObject* UIMaster::InstantiateTemplate(const std::string& path, Platform::GameObject& parent)
{
    Platform::GameObject* object = m_TemplateLoader && m_World != nullptr ? m_TemplateLoader(*m_World, path) : nullptr;
    if (object == nullptr) {
        Platform::Log::Warning("panels: no template {}", path);
        return nullptr;
    }
    object->SetParent(&parent);
    return object;
}

bool UIMaster::Back()
{
    return OfferTopDown([](BaseUI& panel) { return panel.OnBack(); });
}

bool UIMaster::Key(Platform::Key key)
{
    return OfferTopDown([key](BaseUI& panel) { return panel.OnKey(key); });
}

// Children are walked from last to first because the last sibling is in front. The first panel
// that answers true takes the input, and those behind it are not asked.
bool UIMaster::OfferTopDown(const std::function<bool(BaseUI&)>& offer)
{
    auto* root = UIRoot();
    if (root == nullptr) {
        return false;
    }
    // A panel may close, and so reorder the children, while it answers.
    std::vector<Platform::Ref<BaseUI>> open;
    for (auto* child : root->Children()) {
        if (auto* panel = child->GetComponent<BaseUI>(); panel != nullptr && panel->IsShow()) {
            open.emplace_back(panel);
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        // The reference is checked again because a panel asked earlier may have destroyed this
        // one.
        if (auto* panel = it->Get(); panel != nullptr && offer(*panel)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> UIMaster::OpenPanels() const
{
    std::vector<std::string> names;
    for (const auto& [name, ref] : m_DicUI) {
        if (auto* panel = ref.Get(); panel != nullptr && panel->IsShow()) {
            names.push_back(name);
        }
    }
    return names;
}

void UIMaster::DestroyUI(const std::string& uiName)
{
    auto* panel = GetUI(uiName);
    if (panel == nullptr) {
        return;
    }
    // The entry goes before the object, so a lookup during or after the destruction no longer
    // finds the panel.
    m_DicUI.erase(panel->UIName());
    m_World->Destroy(panel->Object());
}

void UIMaster::DestroyAllUI()
{
    for (auto& [name, ref] : m_DicUI) {
        if (auto* panel = ref.Get()) {
            m_World->Destroy(panel->Object());
        }
    }
    m_DicUI.clear();
}

void UIMaster::FadeIn(const std::string& uiName, const PanelFactory& factory, UIAnimation animation, float time,
                      const std::any& param)
{
    bool created = false;
    BaseUI* panel = Obtain(uiName, factory, &created);
    if (panel == nullptr) {
        return;
    }
    // Only a panel made by this call is given an alpha group here. One that ShowUI made earlier
    // fades only if its template brought a group; otherwise FadeInRoutine shows it at once.
    if (created) {
        panel->Object().AddComponent<Platform::AlphaGroup>();
    }
    Platform::Ref<BaseUI> ref(panel);
    switch (animation) {
    case UIAnimation::Fade:
        m_Routines.Start(FadeInRoutine(ref, time, param));
        break;
    case UIAnimation::SlideTop:
        m_Routines.Start(SlideInRoutine(ref, Direction::Top, time, param));
        break;
    case UIAnimation::SlideBottom:
        m_Routines.Start(SlideInRoutine(ref, Direction::Bottom, time, param));
        break;
    case UIAnimation::SlideLeft:
        m_Routines.Start(SlideInRoutine(ref, Direction::Left, time, param));
        break;
    case UIAnimation::SlideRight:
        m_Routines.Start(SlideInRoutine(ref, Direction::Right, time, param));
        break;
    }
}

void UIMaster::FadeOutUI(const std::string& uiName, UIAnimation animation, float time)
{
    BaseUI* panel = GetUI(uiName);
    if (panel == nullptr) {
        return;
    }
    Platform::Ref<BaseUI> ref(panel);
    switch (animation) {
    case UIAnimation::Fade:
        m_Routines.Start(FadeOutRoutine(ref, time));
        break;
    case UIAnimation::SlideTop:
        m_Routines.Start(SlideOutRoutine(ref, Direction::Top, time));
        break;
    case UIAnimation::SlideBottom:
        m_Routines.Start(SlideOutRoutine(ref, Direction::Bottom, time));
        break;
    case UIAnimation::SlideLeft:
        m_Routines.Start(SlideOutRoutine(ref, Direction::Left, time));
        break;
    case UIAnimation::SlideRight:
        m_Routines.Start(SlideOutRoutine(ref, Direction::Right, time));
        break;
    }
}

// The animation routines re-check their panel every frame: a scene change
// may destroy it halfway.
Platform::Routine UIMaster::FadeInRoutine(Platform::Ref<BaseUI> panel, float time, std::any param)
{
    // The parameter is held by value, as the routine can outlive the caller's copy.
    panel->Show(param);
    auto* group = panel->GetComponent<Platform::AlphaGroup>();
    if (group == nullptr) {
        co_return;
    }
    Platform::Ref<Platform::AlphaGroup> alpha(group);
    alpha->SetAlpha(0.0f);
    float elapsed = 0.0f;
    // A time of zero skips the loop, so nothing is divided by zero and the panel goes straight to
    // full alpha.
    while (elapsed < time) {
        elapsed += ManagerRunner::DeltaTime();
        alpha->SetAlpha(Lerp(0.0f, 1.0f, elapsed / time));
        co_await Platform::NextFrame{};
        if (!alpha) {
            co_return;
        }
    }
    alpha->SetAlpha(1.0f);
}

Platform::Routine UIMaster::FadeOutRoutine(Platform::Ref<BaseUI> panel, float time)
{
    // Without an alpha group there is nothing to fade, but the panel must still end up hidden.
    auto* group = panel->GetComponent<Platform::AlphaGroup>();
    if (group == nullptr) {
        panel->Hide();
        co_return;
    }
    Platform::Ref<Platform::AlphaGroup> alpha(group);
    alpha->SetAlpha(1.0f);
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += ManagerRunner::DeltaTime();
        alpha->SetAlpha(Lerp(1.0f, 0.0f, elapsed / time));
        co_await Platform::NextFrame{};
        if (!alpha) {
            co_return;
        }
    }
    alpha->SetAlpha(0.0f);
    panel->Hide();
}

Platform::Routine UIMaster::SlideInRoutine(Platform::Ref<BaseUI> panel, Direction from, float time, std::any param)
{
    panel->Show(param);
    const auto start = SlideOffset(*panel, from);
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += ManagerRunner::DeltaTime();
        SetLocalPosition(*panel, Lerp(start, {0.0f, 0.0f}, elapsed / time));
        co_await Platform::NextFrame{};
        if (!panel) {
            co_return;
        }
    }
    // Puts the panel exactly at the centre position, also when the time is zero and the loop never
    // ran.
    SetLocalPosition(*panel, {0.0f, 0.0f});
}

Platform::Routine UIMaster::SlideOutRoutine(Platform::Ref<BaseUI> panel, Direction to, float time)
{
    const auto end = SlideOffset(*panel, to);
    float elapsed = 0.0f;
    while (elapsed < time) {
        elapsed += ManagerRunner::DeltaTime();
        SetLocalPosition(*panel, Lerp({0.0f, 0.0f}, end, elapsed / time));
        co_await Platform::NextFrame{};
        if (!panel) {
            co_return;
        }
    }
    // Hidden before its offsets are put back to zero, so the jump back is not seen and the next
    // show starts from the normal place.
    panel->Hide();
    panel->Object().Transform().SetOffsetMax({0.0f, 0.0f});
    panel->Object().Transform().SetOffsetMin({0.0f, 0.0f});
}

// Reads a four-character id: the first is the intensity, the last picks the effect, and the third
// counts only for effect 6. "2000" sets intensity 2 and shakes the camera; "1016" sets intensity 1
// and the global "Name" to true. An id of another length is ignored.
void UIMaster::OnSpecialEvent(const std::string& id)
{
    if (id.size() != 4) {
        return;
    }
    if (id[0] >= '0' && id[0] <= '9') {
        ScreenEffectIntensity = id[0] - '0';
    } else {
        // The effect below still runs, with the intensity left by an earlier event.
        Platform::Log::Warning("panels: special event {} has no intensity digit; intensity kept", id);
    }
    switch (id[3]) {
    case '0':
        ShowScreenEffect(ScreenEffect::Shaking);
        break;
    case '1':
        ShowScreenEffect(ScreenEffect::Interference);
        break;
    case '2':
        // The Fantasy theme skips this effect entirely. A cutscene panel that is already open is
        // not shown a second time, but the event goes out either way.
        if (m_Theme == Theme::Classic) {
            if (!IsUIOpen(UINameConfig::CutscenePanel)) {
                ShowUI(UINameConfig::CutscenePanel);
            }
            TransferRuneEvent(ScreenEffectIntensity).Send();
        }
        break;
    case '3':
        // Here the intensity acts as a switch: 0 sends false, 1 to 9 send true.
        ShowEndPerformanceEvent(ScreenEffectIntensity > 0).Send();
        break;
    case '4':
        ShowScreenEffect(ScreenEffect::VolumetricLight);
        break;
    case '5':
        if (DevBuild()) {
            Platform::Log::Info("ShowDissolveScreen");
        }
        m_Routines.Start(DelayedDissolve());
        break;
    case '6': {
        if (DevBuild()) {
            Platform::Log::Info("Special trigger 6");
        }
        auto* driver = StateMaster::Existing();
        if (driver != nullptr && driver->State() != nullptr) {
            auto& globals = driver->State()->Data().GlobalVariables;
            if (id[2] == '1') {
                globals["Name"] = true;
            } else if (id[2] == '0') {
                // Clears the variable only where it exists; unlike the true case, it adds no
                // entry.
                if (auto it = globals.find("Name"); it != globals.end()) {
                    it->second = false;
                }
            }
        }
        // Sent even when the variable did not change or there is no state.
        UpdateNameEvent().Send();
        break;
    }
    default:
        break;
    }
}

Platform::Routine UIMaster::DelayedDissolve()
{
    co_await Platform::WaitSeconds{3.0f};
    // The longer save delay is started before the event goes out, so it is already in force when
    // listeners react.
    if (auto* saves = SaveLoadGame::Current()) {
        saves->StartLongerSaveDelay();
    }
    DissolveOutBlackScreenEvent().Send();
}

void UIMaster::ShowScreenEffect(ScreenEffect effect)
{
    const bool reduced = ReducedMotion::On();
    switch (effect) {
    case ScreenEffect::Shaking:
    case ScreenEffect::Interference:
    case ScreenEffect::Flashing:
        if (m_CameraEffects && !reduced) {
            m_CameraEffects(effect);
        }
        break;
    case ScreenEffect::VolumetricLight:
        if (reduced) {
            ShowUI(UINameConfig::BlackScreenPanel);
        } else {
            // The black screen is passed as the completion, so it follows the shafts; with reduced
            // motion it comes at once.
            m_Routines.Start(VolumetricLightRoutine([this] { ShowUI(UINameConfig::BlackScreenPanel); }));
        }
        break;
    default:
        break;
    }
}

Platform::GameObject* UIMaster::SpecialEffectCamera()
{
    if (m_SpecialEffectCamera.Get() == nullptr && m_World != nullptr) {
        Platform::GameObject* camera = m_TemplateLoader ? m_TemplateLoader(*m_World, "SpecialEffectCamera") : nullptr;
        if (camera == nullptr) {
            camera = &m_World->CreateObject("SpecialEffectCamera");
        }
        // The setup runs before the check for the light component, so one is added only if neither
        // the template nor the setup supplied it.
        if (m_SpecialEffectCameraSetup) {
            m_SpecialEffectCameraSetup(*camera);
        }
        if (camera->GetComponent<VolumetricLight>() == nullptr) {
            camera->AddComponent<VolumetricLight>();
        }
        m_SpecialEffectCamera = camera;
    }
    return m_SpecialEffectCamera.Get();
}

Platform::Routine UIMaster::VolumetricLightRoutine(std::function<void()> completion)
{
    Platform::GameObject* camera = SpecialEffectCamera();
    if (camera == nullptr) {
        co_return;
    }
    Platform::Ref<VolumetricLight> light(camera->GetComponent<VolumetricLight>());
    float elapsed = 0.0f;
    while (elapsed < 3.0f) {
        elapsed += ManagerRunner::DeltaTime();
        co_await Platform::NextFrame{};
        if (!light) {
            co_return;
        }
        // Both values rise in a straight line over three seconds: after 1.5 s the factor is 10 and
        // the scale 30, and they end at 20 and 60.
        light->LightFactor = Lerp(0.0f, 20.0f, elapsed / 3.0f);
        light->SamplerScale = Lerp(0.0f, 60.0f, elapsed / 3.0f);
    }
    // Runs while the camera still exists, so what it shows is up before the effect is taken away.
    // The camera is then destroyed, and the next use builds a new one.
    completion();
    if (auto* gone = m_SpecialEffectCamera.Get()) {
        m_World->Destroy(*gone);
    }
    m_SpecialEffectCamera.Reset();
}

std::pair<float, float> UIMaster::CanvasResolution()
{
    // A size of zero by zero means not measured yet, so the root is tried again on the next call.
    // Once measured, the size is kept and later changes of the root are not followed.
    if (m_CanvasResolution.first == 0.0f && m_CanvasResolution.second == 0.0f) {
        if (auto* root = UIRoot()) {
            const auto rect = root->Transform().LocalRect();
            m_CanvasResolution = {rect.width, rect.height};
        }
    }
    return m_CanvasResolution;
}

} // namespace Ossel
