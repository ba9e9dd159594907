/*
 * Names the kinds of task the level can queue and maps each one to its text form for the
 * serializer.
 */
#pragma once

#include <cstdint>

#include "engine/serial/fields/EnumNames.h"

// One task of the level's queue; the runner handles them one at a time with the game paused.
enum class GameTaskType : std::int32_t {
    // The values are written out, so moving a line does not change the number behind a task.
    LaunchAbilitiesSelection = 0,
    LaunchFortuneWheel = 1,
    LaunchLevelWin = 2,
    LaunchLastChance = 3,
    LaunchLevelLose = 4,
    LaunchWaveChange = 5,
    GameSettingsTask = 6,
    ShowRateUs = 7,
    GiveAbilityForSuperTalent = 8,
    LaunchWaveStartCustom = 9,
};

// Each enumerator is paired with its own spelling. A new task needs an entry here as well, since
// the table is not derived from the enum.
template <>
struct eng::EnumNames<GameTaskType> {
    static constexpr eng::EnumName<GameTaskType> VALUES[] = {
        {"LaunchAbilitiesSelection", GameTaskType::LaunchAbilitiesSelection},
        {"LaunchFortuneWheel", GameTaskType::LaunchFortuneWheel},
        {"LaunchLevelWin", GameTaskType::LaunchLevelWin},
        {"LaunchLastChance", GameTaskType::LaunchLastChance},
        {"LaunchLevelLose", GameTaskType::LaunchLevelLose},
        {"LaunchWaveChange", GameTaskType::LaunchWaveChange},
        {"GameSettingsTask", GameTaskType::GameSettingsTask},
        {"ShowRateUs", GameTaskType::ShowRateUs},
        {"GiveAbilityForSuperTalent", GameTaskType::GiveAbilityForSuperTalent},
        {"LaunchWaveStartCustom", GameTaskType::LaunchWaveStartCustom},
    };
};
