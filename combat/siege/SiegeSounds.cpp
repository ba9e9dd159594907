#include "combat/siege/SiegeSounds.h"

#include <random>

#include "engine/core/SceneManager.h"
#include "frame/audio/AudioManager.h"

namespace {

// A scene without the audio manager (a tool, a test) is simply silent.
AudioManager* Audio() {
    return eng::SceneManager::FindObjectOfType<AudioManager>();
}

}  // namespace

void SiegeSounds::Play(const eng::AudioClipPtr& clip) {
    if (!clip) return;
    if (AudioManager* audio = Audio()) audio->PlaySound(clip);
}

void SiegeSounds::Stop(const eng::AudioClipPtr& clip) {
    if (!clip) return;
    if (AudioManager* audio = Audio()) audio->StopSound(clip);
}

void SiegeSounds::PlayRandom(const std::vector<eng::AudioClipPtr>& clips) {
    if (clips.empty()) return;
    std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    Play(clips[pick(generator)]);
}
