/*
 * Draws one name, looks up its clip and plays it, staying silent if the lookup or the audio
 * manager gives nothing.
 */
#include "combat/units/buffs/BuffSounds.h"

#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/extensions/Extensions.h"

void PlayRandomBuffClip(const std::vector<std::string>& clips) {
    if (clips.empty()) return;
    eng::AudioClipPtr clip = GameSoundsLibrary::GetClip(Extensions::GetRandom(clips));
    if (!clip) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}
