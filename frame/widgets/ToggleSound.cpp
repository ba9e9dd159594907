/*
 * Plays a clip through the audio manager, or nothing without one.
 */
#include "frame/widgets/ToggleSound.h"

#include "frame/audio/AudioManager.h"

void ToggleSound::Play(const eng::AudioClipPtr& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}
