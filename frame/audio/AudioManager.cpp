/*
 * Runs two separate paths: one-shot sounds take a free source from a pool, and music plays on one
 * source whose volume is moved by tweens. Start fills the pool and silences the music before
 * anything plays. Fades write _musicLevel, and ApplyMusicVolume turns that level and the music
 * switch into the real volume. _isMusicPlaying and _isMusicFading decide which music requests are
 * accepted while a track is changing.
 */
#include "frame/audio/AudioManager.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

AudioManager* AudioManager::CreateObject(eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create("AudioManager", parent);
    // The template and the music source exist before the manager wakes, as an editor would have them.
    eng::GameObject* music = eng::GameObject::Create("Music", &object->GetTransform());
    auto* musicSource = music->AddComponent<eng::AudioSource>();
    musicSource->SetLoop(true);
    eng::GameObject* prefab = eng::GameObject::Create("AudioSourcePrefab", &object->GetTransform());
    // The template only supplies settings to copy. It is not in audioSources, so PlaySound does
    // not pick it.
    prefab->SetActive(false);
    auto* prefabSource = prefab->AddComponent<eng::AudioSource>();

    auto* manager = object->AddComponent<AudioManager>();
    manager->SetMusicSource(musicSource);
    manager->audioSourcePrefab = prefabSource;
    return manager;
}

void AudioManager::Start() {
    audioSources.clear();
    _musicLevel = 0.0f;
    if (_musicSource) _musicSource->SetVolume(0.0f);
    // With the default poolSize of 10 this makes ten sources; PlaySound adds more when all of them
    // are busy.
    for (int i = 0; i < poolSize; ++i) CreatePooledSource();
    // The object leaves its parent first, so what is marked to outlive scene loads is a root
    // object.
    GetTransform().SetParent(nullptr);
    eng::SceneManager::DontDestroyOnLoad(&GetGameObject());
}

eng::AudioSource* AudioManager::CreatePooledSource() {
    eng::GameObject* copy = eng::GameObject::Create("AudioSource", &GetTransform());
    auto* source = copy->AddComponent<eng::AudioSource>();
    if (audioSourcePrefab) {
        source->SetClip(audioSourcePrefab->GetClip());
        source->SetVolume(audioSourcePrefab->GetVolume());
        source->SetLoop(audioSourcePrefab->GetLoop());
    }
    audioSources.emplace_back(source);
    return source;
}

void AudioManager::PlaySound(const eng::AudioClipPtr& clip) {
    if (!_isSoundsOn || !clip) return;
    eng::AudioSource* free = nullptr;
    for (const auto& source : audioSources) {
        if (source && !source->IsPlaying()) {
            free = source.Get();
            break;
        }
    }
    // Every source is busy, so the pool grows by one. The new source stays in audioSources and is
    // reused once it falls silent.
    if (!free) free = CreatePooledSource();
    free->SetClip(clip);
    free->SetVolume(ONE_SHOT_VOLUME);
    free->Play();
}

// Stops one source, the first found playing this clip; other copies of the same clip play on.
void AudioManager::StopSound(const eng::AudioClipPtr& clip) {
    if (!_isSoundsOn || !clip) return;
    for (const auto& source : audioSources) {
        if (source && source->IsPlaying() && source->GetClip() == clip) {
            source->Stop();
            return;
        }
    }
}

// Gates later PlaySound and StopSound calls only; sounds already playing run to their end.
void AudioManager::UpdateStatus_Sounds(bool status) {
    _isSoundsOn = status;
}

void AudioManager::UpdateStatus_Music(bool status) {
    if (status == _isMusicOn) return;
    _isMusicOn = status;
    // Back on, the music returns to the level of its state (silent when removed, ducked, or full).
    ApplyMusicVolume();
}

// While music is off the fades still move _musicLevel, so switching it on lands at the current
// point of a fade.
void AudioManager::ApplyMusicVolume() {
    if (_musicSource) _musicSource->SetVolume(_isMusicOn ? _musicLevel : 0.0f);
}

// Tweens a factor k from 0 to 1 and blends from the level at the time of the call, so a new fade
// starts without a jump. Ducking from 0.2 to about 0.067 passes 0.133 at k = 0.5. With no music
// source, onComplete runs at once and the level stays as it was.
void AudioManager::FadeMusic(float level, std::function<void()> onComplete) {
    if (!_musicSource) {
        if (onComplete) onComplete();
        return;
    }
    const float from = _musicLevel;
    auto progress = std::make_shared<float>(0.0f);
    eng::Ref<AudioManager> self(this);
    auto tween = eng::Tweens::To<float>([progress] { return *progress; },
                                        [self, progress, from, level](const float& k) {
                                            *progress = k;
                                            if (!self) return;
                                            self->_musicLevel = from + (level - from) * k;
                                            self->ApplyMusicVolume();
                                        },
                                        1.0f, MUSIC_FADE_DURATION);
    tween->SetTarget(_musicSource.Get()).SetLink([self] { return self.Get() != nullptr; });
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

void AudioManager::TryToPlayMusic(const eng::AudioClipPtr& musicClip) {
    if (!musicClip || !_musicSource) return;
    // Raised before the first fade so that hide and return requests are ignored until the new
    // track reaches full level.
    _isMusicFading = true;
    auto done = [this] {
        _isMusicPlaying = true;
        _isMusicFading = false;
    };
    if (_isMusicPlaying) {
        // The clip is swapped only at level zero, so a change of track takes two fades, 0.5 s down
        // and 0.5 s up.
        FadeMusic(0.0f, [this, musicClip, done] {
            if (!_musicSource) return;
            _musicSource->SetClip(musicClip);
            _musicSource->Play();
            FadeMusic(MUSIC_VOLUME, done);
        });
    } else {
        _musicSource->SetClip(musicClip);
        _musicSource->Play();
        FadeMusic(MUSIC_VOLUME, done);
    }
}

void AudioManager::TryToRemoveMusic() {
    if (!_isMusicPlaying) return;
    FadeMusic(0.0f, [this] {
        // If TryToPlayMusic began during this fade, the new track owns the state and
        // _isMusicPlaying must stay true.
        if (!_isMusicFading) _isMusicPlaying = false;
    });
}

void AudioManager::TryToHideMusic() {
    if (!_isMusicPlaying || _isMusicFading) return;
    FadeMusic(DUCKED_MUSIC_VOLUME, nullptr);
}

void AudioManager::TryToReturnMusic() {
    if (!_isMusicPlaying || _isMusicFading) return;
    FadeMusic(MUSIC_VOLUME, nullptr);
}
