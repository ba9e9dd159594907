#include "combat/siege/SiegeSounds.h"

#include <random>

#include "engine/core/Random.h"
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
    Play(clips[RandomIndex(clips.size())]);
}

std::size_t SiegeSounds::RandomIndex(std::size_t count) {
    if (count == 0) return 0;
    // Follows the engine's seed, so a seeded run draws the same sounds.
    static eng::SeededGenerator generator;
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator.Get());
}
