/*
 * Names the toggle states; None means Initialize has not run.
 */
#pragma once

#include <cstdint>

enum class ButtonStatus : std::int32_t { None = 0, Active = 1, Passive = 2 };
