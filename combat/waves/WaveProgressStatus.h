#pragma once

// The current wave's kill progress, made anew for every report.
class WaveProgressStatus {
public:
    int MaxEnemiesToKill = 0;
    int CurrentEnemiesKilled = 0;
};
