#pragma once

// Experience steps of a run.
class GameXP_ConfigsContainer {};
