#pragma once

#include <string>
#include <vector>

// Plays one clip drawn from `clips` through the audio manager; an empty list plays nothing.
void PlayRandomBuffClip(const std::vector<std::string>& clips);
