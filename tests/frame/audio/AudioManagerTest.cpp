/*
 * Drives the audio manager through an application running in eighth-second frames with a null
 * backend that records what it is told, so the checks read volumes, playing flags and clip names
 * rather than sound. The fixture installs the backend, creates the manager and runs one frame;
 * tests then call the manager and advance time by whole frames, four of which finish a music fade.
 * The config and library tests look clips up without the fixture. The last test sends a player's
 * sound handler through the same setup and compares the recorded clip names in order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/serial/json/JsonSerializer.h"
#include "frame/audio/AudioManager.h"
#include "frame/audio/GameSoundsConfig.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/audio/SoundsHandler_Player.h"

namespace {

// Frames of 0.125 s: a 0.5 s music fade takes four frames.
eng::LaunchOptions EighthSecondFrames() {
    eng::LaunchOptions options = eng::Application::HeadlessOptions();
    options.FixedDt = 0.125;
    return options;
}

eng::AudioClipPtr Clip(const std::string& name, float seconds = 1.0f) {
    // The samples are value-initialised to zero, so a clip is silence of a known length: 0.25 s
    // gives a quarter of DEFAULT_SAMPLE_RATE samples. The product is truncated to a whole count.
    return std::make_shared<eng::AudioClip>(
        name,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * eng::AudioClip::DEFAULT_SAMPLE_RATE)));
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The app member is already constructed when SetUp runs. Recording() has to be read after
        // this call, because the pointer refers to the backend just handed over, which the audio
        // system owns.
        eng::AudioSystem::SetBackend(std::make_unique<eng::NullAudioBackend>());
        recording = eng::AudioSystem::Recording();
        manager = AudioManager::CreateObject();
        app.RunFrames(1);  // Start
    }
    float MusicVolume() const { return manager->GetMusicSource()->GetVolume(); }
    void Fade() { app.RunFrames(4); }

    // Members are destroyed in reverse order, so the application outlives the two clips declared
    // below it. The two raw pointers own nothing.
    eng::Application app{EighthSecondFrames()};
    eng::NullAudioBackend* recording = nullptr;
    AudioManager* manager = nullptr;
    // Eight seconds outlasts the 2.5 s of fades in the longest music test, so a clip running out
    // cannot explain a result.
    eng::AudioClipPtr forest = Clip("forest", 8.0f);
    eng::AudioClipPtr winter = Clip("winter", 8.0f);
};

TEST_F(AudioManagerTest, StartMakesThePoolAndKeepsTheManagerAcrossLoads) {
    EXPECT_EQ(manager->audioSources.size(), 10u);
    // Music starts from silence, which is why the first TryToPlayMusic has to fade in.
    EXPECT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(manager->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(manager->IsSoundsOn());
    EXPECT_TRUE(manager->IsMusicOn());
}

TEST_F(AudioManagerTest, ThePoolGrowsToTheMostSoundsAtOnceAndStaysThere) {
    auto shot = Clip("shot", 0.25f);
    // No frame runs between the calls, so no source becomes free again: ten shots fill the
    // starting pool and the last two add one source each, giving 12.
    for (int i = 0; i < 12; ++i) manager->PlaySound(shot);
    EXPECT_EQ(manager->audioSources.size(), 12u);
    for (const auto& source : manager->audioSources) EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
    // Four frames are 0.5 s, twice the length of the 0.25 s shot, so the twelve sources are free
    // for the next five. The pool keeps its size, while the record grows to 12 + 5 = 17.
    app.RunFrames(4);  // all ended
    for (int i = 0; i < 5; ++i) manager->PlaySound(shot);
    EXPECT_EQ(manager->audioSources.size(), 12u);
    EXPECT_EQ(recording->PlayedClips().size(), 17u);
}

TEST_F(AudioManagerTest, SwitchedOffSoundsTouchNothing) {
    auto shot = Clip("shot");
    manager->UpdateStatus_Sounds(false);
    manager->PlaySound(shot);
    // A null clip is ignored as well while sounds are off.
    manager->PlaySound(nullptr);
    EXPECT_TRUE(recording->PlayedClips().empty());
    manager->UpdateStatus_Sounds(true);
    manager->PlaySound(shot);
    // Switching sounds off blocks new requests but does not cut short what has already begun.
    manager->UpdateStatus_Sounds(false);
    manager->StopSound(shot);
    EXPECT_TRUE(manager->audioSources[0]->IsPlaying());  // still playing: stop ignored while off
}

// The same clip occupies sources 0 and 1. The search goes from the front and ends at the first
// match, so one call stops one playing copy.
TEST_F(AudioManagerTest, StopSoundStopsOnlyTheFirstSourceOfThatClip) {
    auto shot = Clip("shot");
    manager->PlaySound(shot);
    manager->PlaySound(shot);
    manager->StopSound(shot);
    EXPECT_FALSE(manager->audioSources[0]->IsPlaying());
    EXPECT_TRUE(manager->audioSources[1]->IsPlaying());
}

TEST_F(AudioManagerTest, MusicFadesInSwitchesTracksAndDucks) {
    manager->TryToPlayMusic(forest);
    // No frame has run yet: with nothing playing before, the clip is set within the call and only
    // the volume takes time.
    EXPECT_EQ(recording->VoiceClip(manager->GetMusicSource()->Voice()), "forest");
    // If this call were accepted or queued, the fade below would end at the ducked level instead
    // of 0.2.
    manager->TryToHideMusic();  // during the change: nothing
    Fade();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);

    manager->TryToHideMusic();
    Fade();
    // The ducked level is a third of the full one: 0.2 / 3 = 0.0666667.
    EXPECT_NEAR(MusicVolume(), 0.0666667f, 1e-6f);
    manager->TryToReturnMusic();
    Fade();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);

    // A change of track takes two fades, eight frames in all. The first four bring 0.2 down to 0,
    // the clip is swapped at that silent point, and the next four climb back to 0.2.
    manager->TryToPlayMusic(winter);  // out, switch, in
    Fade();
    EXPECT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(recording->VoiceClip(manager->GetMusicSource()->Voice()), "winter");
    Fade();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    EXPECT_TRUE(manager->GetMusicSource()->IsPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchedOffChangesTracksSilentlyAndComesBackAtOnce) {
    manager->TryToPlayMusic(forest);
    Fade();
    manager->UpdateStatus_Music(false);
    EXPECT_EQ(MusicVolume(), 0.0f);
    manager->TryToPlayMusic(winter);
    // Eight frames cover both halves of a track change. The volume is read after each one, so a
    // fade that became audible for a single frame would fail the test.
    for (int i = 0; i < 8; ++i) {
        app.RunFrames(1);
        EXPECT_EQ(MusicVolume(), 0.0f);
    }
    EXPECT_EQ(recording->VoiceClip(manager->GetMusicSource()->Voice()), "winter");
    // No frame runs before the check: the level is restored within the call, without a fade.
    manager->UpdateStatus_Music(true);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
}

// The level that comes back depends on the state the music rests in: 0.2 when playing, 0.0667 when
// ducked, 0 when removed.
TEST_F(AudioManagerTest, MusicBackOnReturnsToTheLevelOfItsState) {
    manager->TryToPlayMusic(forest);
    Fade();
    manager->TryToHideMusic();
    Fade();
    manager->UpdateStatus_Music(false);
    manager->UpdateStatus_Music(true);
    EXPECT_NEAR(MusicVolume(), 0.0666667f, 1e-6f);  // still ducked

    manager->TryToRemoveMusic();
    Fade();
    manager->UpdateStatus_Music(false);
    manager->UpdateStatus_Music(true);
    EXPECT_EQ(MusicVolume(), 0.0f);                       // removed stays silent
    EXPECT_TRUE(manager->GetMusicSource()->IsPlaying());  // the source runs on at volume 0
}

TEST_F(AudioManagerTest, SwitchingOffDuringAFadeInSilencesItAtOnceAndForGood) {
    manager->TryToPlayMusic(forest);
    // Two frames are half of the fade. The two frames after the switch would carry it on to 0.2 if
    // the running fade ignored the switch.
    app.RunFrames(2);
    manager->UpdateStatus_Music(false);
    EXPECT_EQ(MusicVolume(), 0.0f);
    app.RunFrames(2);
    EXPECT_EQ(MusicVolume(), 0.0f);
}

TEST_F(AudioManagerTest, RemovedMusicStartsAgainFromTheIdlePath) {
    manager->TryToPlayMusic(forest);
    Fade();
    manager->TryToRemoveMusic();
    Fade();
    EXPECT_EQ(MusicVolume(), 0.0f);
    manager->TryToHideMusic();  // not playing: nothing
    // Removed music has nothing left to fade out, so the clip changes within the call and one
    // fade, not two, reaches 0.2.
    manager->TryToPlayMusic(winter);
    EXPECT_EQ(recording->VoiceClip(manager->GetMusicSource()->Voice()), "winter");  // switched at once
    Fade();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
}

TEST_F(AudioManagerTest, ANullClipLeavesTheMusicAlone) {
    manager->TryToPlayMusic(forest);
    Fade();
    // Null does not count as a track to change to. If it did, the four frames below would fade the
    // forest music out to 0.
    manager->TryToPlayMusic(nullptr);
    Fade();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    EXPECT_EQ(recording->VoiceClip(manager->GetMusicSource()->Voice()), "forest");
}

TEST(GameSoundsConfig, LookupsTakeTheFirstMatchingEntry) {
    auto winterMusic = Clip("winter");
    auto forestMusic = Clip("forest");
    auto none = Clip("none");
    // The Winter entry holds a clip but its flag is false, so the lookup gives null. Forest has
    // two enabled entries and the earlier one wins, which gives forestMusic and not winterMusic.
    GameSoundsConfig config({{false, EnvironmentType::Winter, {winterMusic}},
                             {true, EnvironmentType::Forest, {forestMusic}},
                             {true, EnvironmentType::Forest, {winterMusic}}},
                            nullptr, {{GameSoundType::None, none}, {GameSoundType::WaveStart, forestMusic}});
    EXPECT_EQ(config.GetMainMenuMusic(EnvironmentType::Winter), nullptr);
    EXPECT_EQ(config.GetMainMenuMusic(EnvironmentType::Forest), forestMusic);
    // None is a key like the others: it finds its entry here, and gives null only in the empty
    // config below.
    EXPECT_EQ(config.GetSoundByType(GameSoundType::None), none);
    EXPECT_EQ(config.GetSoundByType(GameSoundType::LevelWin), nullptr);
    EXPECT_EQ(GameSoundsConfig().GetSoundByType(GameSoundType::None), nullptr);
}

TEST(GameSoundsConfig, TheShippedAssetNamesSynthesizedClips) {
    eng::Application app;
    // The capture has to exist before Load, so that a warning raised while clips are resolved is
    // caught.
    eng::LogCapture log;
    const auto config = GameSoundsConfig::Load();
    EXPECT_NE(config->GetgameSceneMusic(), nullptr);
    EXPECT_NE(config->GetMainMenuMusic(EnvironmentType::Forest), nullptr);
    EXPECT_NE(config->GetMainMenuMusic(EnvironmentType::Winter), nullptr);
    for (int type = 1; type <= 7; ++type) {
        const auto clip = config->GetSoundByType(static_cast<GameSoundType>(type));
        // ASSERT ends the test on a null clip, because the next line dereferences it.
        ASSERT_NE(clip, nullptr) << type;
        EXPECT_GT(clip->Length(), 0.0f);
    }
    EXPECT_TRUE(log.Messages(eng::LogType::Warning).empty());
}

TEST(GameSoundsLibrary, UnknownNamesWarnAndGiveNull) {
    eng::LogCapture log;
    EXPECT_EQ(GameSoundsLibrary::GetClip("no-such-sound"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, "GameSoundsLibrary: no sound named \"no-such-sound\""));
    // Shared pointers compare by address, so repeated lookups must hand out the same clip object.
    // The content tests rely on this when they compare clips.
    EXPECT_EQ(GameSoundsLibrary::GetClip("button_click"), GameSoundsLibrary::GetClip("button_click"));
}

TEST_F(AudioManagerTest, SoundsHandlerPlaysByWeaponAndSkipsMissingEntries) {
    auto* handler = eng::GameObject::Create("hero")->AddComponent<SoundsHandler_Player>();
    // Weapon types are given as numbers here: 1 is matched by Bow and 3 by Gun. Each list holds a
    // single clip, so what is played is certain.
    handler->soundsConfig =
        std::make_shared<SoundHandlerConfig>(eng::JsonSerializer::FromJson<SoundHandlerConfig>(R"({
        "AttackSounds": ["attack_general"],
        "AttacksByType": [{"WeaponType": 1, "AttackSounds": ["bow_shot"]}],
        "HitSounds": [{"WeaponType": 3, "AttackSounds": ["hit_gun"]}],
        "DeathSounds": ["death"]
    })"));
    handler->SetLifeStealSound(GameSoundsLibrary::GetClip("life_steal"));
    handler->PlayAttackSound(WeaponType::Bow);
    handler->PlayAttackSound(WeaponType::Staff);  // no entry: nothing, and no failure
    handler->PlayAcceptDamageSound(WeaponType::Gun);
    handler->PlayAcceptDamageSound(WeaponType::Bow);
    handler->PlayAttackSound();
    handler->PlayDeathSound();
    handler->PlayLifeDrainSound();
    // Seven calls leave five clips: Staff has no attack entry and Bow has no hit entry. The call
    // without a weapon takes its clip from the general attack list.
    EXPECT_EQ(recording->PlayedClips(),
              (std::vector<std::string>{"bow_shot", "hit_gun", "attack_general", "death", "life_steal"}));
}

}  // namespace
