#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game ships no recorded audio: every clip is synthesized here on first use and kept for the run.
class GameSoundsLibrary {
public:
    // The clip named `name` (see Names()); null, with a warning, for a name the library does not know.
    static eng::AudioClipPtr GetClip(const std::string& name);
    // Every clip name the library can make.
    static std::vector<std::string> Names();
};
