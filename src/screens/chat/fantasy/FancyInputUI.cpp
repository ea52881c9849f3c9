/*
 * Finds the album button and wires the bar on waking, then follows bus events between OnEnable and
 * OnDisable. HandleEvent passes each event to a small step, most of which work on buttons the base
 * bar set up. The album picture comes back through a callback that holds only a reference to the
 * button.
 */
#include "screens/chat/fantasy/FancyInputUI.h"

#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/render/Texture.h"
#include "runtime/bundles/CGMaster.h"
#include "runtime/core/UINameConfig.h"
#include "runtime/events/EventHandler.h"

#include <cstdint>
#include <span>

namespace Ossel {

FancyInputUI::FancyInputUI() : ChatInputBar(FancySettingsSprite, {SettingsActiveSprite, FancySettingsSprite}) {}

void FancyInputUI::OnAwake()
{
    SetUpBar();
    m_AlbumButton = Child("Album");
    OnTap(m_AlbumButton, [] {
        if (auto* panels = UIMaster::Instance()) {
            panels->ShowUI(UINameConfig::AlbumPanel);
        }
    });
    SetUpEndingButtons();
    // Picks up a picture unlocked before this bar was listening. It has to follow the lookup of
    // the album button, since it gives up while that is null.
    ShowLatestPicture();
}

void FancyInputUI::OnInit() { LocaliseRestart(); }

void FancyInputUI::OnEnable()
{
    EventHandler::Register(this, {EventID::OnUnlockCG, EventID::OnShowBottom, EventID::OnReachEnding,
                                  EventID::OnReconstructState, EventID::OnSwitchLanguage});
}

void FancyInputUI::OnDisable() { EventHandler::Remove(this); }

void FancyInputUI::HandleEvent(const EventData& resp)
{
    switch (resp.eid) {
    case EventID::OnUnlockCG:
        ShowLatestPicture();
        break;
    case EventID::OnShowBottom:
        if (const auto* bottom = dynamic_cast<const ShowBottomEvent*>(&resp)) {
            OnShowBottom(*bottom);
        }
        break;
    case EventID::OnReachEnding:
        OnReachEnding();
        break;
    case EventID::OnReconstructState:
        HideRestart();
        break;
    case EventID::OnSwitchLanguage:
        LocaliseRestart();
        break;
    default:
        break;
    }
}

void FancyInputUI::AfterSettingsPressed() { ShowEarnedBookmarks(); }

void FancyInputUI::ShowLatestPicture()
{
    auto* pictures = CGMaster::Existing();
    // With nothing unlocked yet the button keeps the picture it already has.
    if (pictures == nullptr || pictures->LastCG().empty() || m_AlbumButton == nullptr) {
        return;
    }
    // The button may be gone by the time the picture is delivered; the Ref then yields null and
    // the picture is dropped.
    Platform::Ref<Platform::GameObject> album(m_AlbumButton);
    pictures->GetCG(pictures->LastCG(), [album](const CGData& picture) {
        auto* button = album.Get();
        auto* image = button != nullptr ? button->GetComponent<Platform::Image>() : nullptr;
        if (image == nullptr) {
            return;
        }
        auto texture = CGMaster::PictureOf(picture);
        if (texture == nullptr) {
            return;
        }
        image->SetSprite(Platform::Sprite::Whole(std::move(texture), {0.0f, 0.0f}));
    });
}

} // namespace Ossel
