/*
 * Plays clips through audio sources against a backend that makes no sound but records what it is
 * told, then compares the record with the state the sources report. Playback advances with the
 * application's frames, set here to 0.1 s each, so a clip's end falls on a predictable frame. The
 * synthesizer test stands apart: it renders notes to samples and checks their length, level and
 * WAV bytes without an application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// A coarse step keeps the arithmetic short: a 0.25 s clip still plays after two frames and has
// ended after three.
eng::LaunchOptions TenthSecondFrames() {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = 0.1;
    return options;
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend goes in before the source is created, so the source works with the recording
        // one from the start. AudioSystem takes ownership; recording is only a borrowed pointer to
        // it.
        AudioSystem::SetBackend(std::make_unique<NullAudioBackend>());
        recording = AudioSystem::Recording();
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    // The listener volume is static and one test sets it to 0, so it is put back for whatever runs
    // next.
    void TearDown() override { AudioListener::SetVolume(1.0f); }

    Application app{TenthSecondFrames()};
    NullAudioBackend* recording = nullptr;
    AudioSource* source = nullptr;
    // A quarter of a second of silence, as the samples are all zero.
    AudioClipPtr clip =
        std::make_shared<AudioClip>("beep", std::vector<std::int16_t>(AudioClip::DEFAULT_SAMPLE_RATE / 4));
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOfRealTime) {
    // Stops here if the recording backend is not in place, because the pointer is used below.
    ASSERT_NE(recording, nullptr);
    source->SetClip(clip);
    source->SetVolume(0.4f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Time::SetTimeScale(0.0f);  // sounds run on real time
    app.RunFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    app.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    Time::SetTimeScale(1.0f);
    ASSERT_EQ(recording->PlayedClips(), (std::vector<std::string>{"beep"}));
    // The voice keeps its volume in the record after the sound has ended.
    EXPECT_FLOAT_EQ(recording->VoiceVolume(source->Voice()), 0.4f);
}

TEST_F(AudioSourceTest, LoopsStopAndDisable) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    // Ten frames are 1 s, four times the length of the clip.
    app.RunFrames(10);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // a disabled source plays nothing
    EXPECT_FALSE(source->IsPlaying());
    // Two of the three Play calls reached the backend; the one on the disabled source left no
    // record.
    EXPECT_EQ(recording->PlayedClips().size(), 2u);
}

TEST_F(AudioSourceTest, NothingWithoutAClipAndVolumesAreClamped) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetVolume(3.0f);
    EXPECT_EQ(source->GetVolume(), 1.0f);
    // The listener volume is clamped to 0 to 1 like that of a source, and the clamped value is
    // what reaches the backend.
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    EXPECT_EQ(recording->MasterVolume(), 0.0f);
}

TEST_F(AudioSourceTest, SourcesHaveTheirOwnVoices) {
    auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
    EXPECT_NE(other->Voice(), source->Voice());
    source->SetClip(clip);
    other->SetClip(clip);
    source->Play();
    other->Play();
    other->Stop();
    EXPECT_TRUE(source->IsPlaying());
}

// A headless session fades volumes every frame for hours: the backend's record holds the recent calls,
// not every one, and the newest is always there.
TEST_F(AudioSourceTest, TheHeadlessRecordKeepsTheRecentCallsOfALongSession) {
    source->SetClip(clip);
    source->Play();
    const int fades = 50000;
    // The values run from 0.001 to 0.991, inside the clamping range, and each differs from the one
    // before, so no call is a repeat of the last volume.
    for (int i = 1; i <= fades; ++i) source->SetVolume(static_cast<float>(i % 100) / 100.0f + 0.001f);
    const auto& events = recording->Events();
    // The record may grow to twice KEPT_EVENTS but holds at least KEPT_EVENTS after this many
    // calls.
    EXPECT_LE(events.size(), 2 * NullAudioBackend::KEPT_EVENTS);
    ASSERT_GE(events.size(), NullAudioBackend::KEPT_EVENTS);
    EXPECT_EQ(events.back().Action, "volume");
    EXPECT_FLOAT_EQ(events.back().Volume, static_cast<float>(fades % 100) / 100.0f + 0.001f);
    EXPECT_FLOAT_EQ(recording->VoiceVolume(source->Voice()), events.back().Volume);
}

TEST(AudioSynth, MixesVoicesIntoALimitedClip) {
    // Asks for 0.1 s, shorter than the notes added below.
    AudioSynth synth(0.1f);
    synth.Add({AudioSynth::Wave::Square, 440.0f, 440.0f, 0.0f, 0.2f, 1.0f, 0.0f, 0.0f})
        .Add({AudioSynth::Wave::Noise, 0.0f, 0.0f, 0.0f, 0.2f, 1.0f, 0.0f, 0.0f});
    const AudioClipPtr clip = synth.ToClip("loud");
    EXPECT_EQ(clip->Name(), "loud");
    EXPECT_NEAR(clip->Length(), 0.2f, 1e-4f);  // grown to its notes
    const auto [low, high] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
    EXPECT_GT(*high, 20000);
    EXPECT_LT(*low, -20000);
    // Two voices at full volume must still peak below the 16-bit maximum of 32767.
    EXPECT_LE(*high, 32000);

    const std::vector<std::uint8_t> wav = clip->ToWav();
    // The header is 44 bytes and each 16-bit sample takes two. The format chunk fills bytes 12 to
    // 35, so the data chunk starts at 36.
    ASSERT_EQ(wav.size(), 44 + clip->Samples().size() * 2);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
}

}  // namespace
}  // namespace eng
