/*
 * Pairs one event sound with its clip, as an element of the list that GameSoundsConfig searches.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "frame/audio/AudioClipJsonValue.h"
#include "frame/audio/GameSoundType.h"

// The clip of one game sound.
struct GameSoundTypeToResource {
    GameSoundType Type = GameSoundType::None;
    // Stays null when the content names an unknown clip.
    eng::AudioClipPtr Sound;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Type", &GameSoundTypeToResource::Type);
        field("Sound", &GameSoundTypeToResource::Sound);
    }
};
