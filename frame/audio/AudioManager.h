#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/singletons/MonoSingleton.h"

// Plays one-shot sounds through a pool of audio sources and one music track with fades. Lives on a
// scene object that survives scene loads; callers reach it through AudioManager::Instance().
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr float MUSIC_VOLUME = 0.2f;
    static constexpr float ONE_SHOT_VOLUME = 0.4f;
    static constexpr float DUCKED_MUSIC_VOLUME = MUSIC_VOLUME / 3.0f;
    static constexpr float MUSIC_FADE_DURATION = 0.5f;

    // Builds the manager's object as the boot scene places it: a looping music source and an inactive
    // one-shot source template as children.
    static AudioManager* CreateObject(eng::Transform* parent = nullptr);

    void Start() override;

    void PlaySound(const eng::AudioClipPtr& clip);
    void StopSound(const eng::AudioClipPtr& clip);
    void UpdateStatus_Sounds(bool status);
    void UpdateStatus_Music(bool status);
    void TryToPlayMusic(const eng::AudioClipPtr& musicClip);
    void TryToRemoveMusic();
    void TryToHideMusic();
    void TryToReturnMusic();

    bool IsSoundsOn() const { return _isSoundsOn; }
    bool IsMusicOn() const { return _isMusicOn; }

    // Scene wiring.
    void SetMusicSource(eng::AudioSource* source) { _musicSource = source; }
    eng::AudioSource* GetMusicSource() const { return _musicSource.Get(); }

    int poolSize = 10;
    eng::Ref<eng::AudioSource> audioSourcePrefab;
    std::vector<eng::Ref<eng::AudioSource>> audioSources;

private:
    eng::AudioSource* CreatePooledSource();
    // Fades the music to `level` (when music is on) over MUSIC_FADE_DURATION.
    void FadeMusic(float level, std::function<void()> onComplete);
    void ApplyMusicVolume();

    eng::Ref<eng::AudioSource> _musicSource;
    bool _isSoundsOn = true;
    bool _isMusicOn = true;
    bool _isMusicPlaying = false;
    bool _isMusicFading = false;
    // The level the music stands at while music is on (fades move it); the source plays it, or 0 when off.
    float _musicLevel = 0.0f;
};
