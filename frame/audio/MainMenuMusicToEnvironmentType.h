/*
 * Ties a list of menu tracks to an environment; GameSoundsConfig picks one of them at random.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "frame/audio/AudioClipJsonValue.h"
#include "frame/audio/EnvironmentType.h"

// Main-menu music of one environment; only entries marked General are used.
struct MainMenuMusicToEnvironmentType {
    // Off by default, so an entry that leaves it out is skipped by GetMainMenuMusic.
    bool General = false;
    EnvironmentType Type = EnvironmentType::Forest;
    // May hold several clips, or none for silence.
    std::vector<eng::AudioClipPtr> Music;

    template <typename F>
    static void DescribeFields(F& field) {
        field("General", &MainMenuMusicToEnvironmentType::General);
        field("Type", &MainMenuMusicToEnvironmentType::Type);
        field("Music", &MainMenuMusicToEnvironmentType::Music);
    }
};
