/*
 * Plays a menu button's click or back sound by its resource name; without an existing SoundMaster
 * nothing is played.
 */
#include "screens/menus/PlayEffect.h"

#include "runtime/sound/SoundMaster.h"

namespace Ossel {

namespace {
void Play(const char* resource)
{
    if (auto* sound = SoundMaster::Existing()) {
        sound->PlayEffect(sound->EffectClip(resource));
    }
}
} // namespace

void PlayEffect::PlayButtonSound() { Play(ButtonClick); }

void PlayEffect::PlayBackSound() { Play(ButtonBack); }

} // namespace Ossel
