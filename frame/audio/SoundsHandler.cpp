/*
 * Chooses a clip for each character event and passes it to the AudioManager. Each event method
 * selects a list from soundsConfig, PlayRandomSound draws one clip from it, and PlaySound forwards
 * the clip. Without a configuration the event methods do nothing.
 */
#include "frame/audio/SoundsHandler.h"

#include "frame/audio/AudioManager.h"
#include "frame/extensions/RandomElementFromList.h"

namespace {

// Returns a pointer into `entries`, valid only while that vector is unchanged, or null when no
// entry has the type.
const SoundByWeaponType* FindByWeapon(const std::vector<SoundByWeaponType>& entries, WeaponType weaponType) {
    for (const auto& entry : entries) {
        if (entry.WeaponType == weaponType) return &entry;
    }
    return nullptr;
}

}  // namespace

void SoundsHandler::PlayAcceptDamageSound(WeaponType weaponType) {
    if (!soundsConfig) return;
    if (const auto* entry = FindByWeapon(soundsConfig->HitSounds, weaponType))
        PlayRandomSound(entry->AttackSounds);
}

void SoundsHandler::PlayDeathSound() {
    if (soundsConfig) PlayRandomSound(soundsConfig->DeathSounds);
}

void SoundsHandler::PlayAttackSound() {
    if (soundsConfig) PlayRandomSound(soundsConfig->AttackSounds);
}

// Uses only AttacksByType; a type with no entry does not fall back to the untyped AttackSounds
// list.
void SoundsHandler::PlayAttackSound(WeaponType weaponType) {
    if (!soundsConfig) return;
    // A missing entry is a gap in the configuration, not a reason to fail the shot.
    if (const auto* entry = FindByWeapon(soundsConfig->AttacksByType, weaponType))
        PlayRandomSound(entry->AttackSounds);
}

void SoundsHandler::PlayRandomSound(const std::vector<eng::AudioClipPtr>& sounds) {
    PlaySound(RandomElementFromList::GetRandomElement(sounds));
}

void SoundsHandler::PlaySound(const eng::AudioClipPtr& sound) {
    // With no manager instance the sound is silently dropped.
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound);
}
