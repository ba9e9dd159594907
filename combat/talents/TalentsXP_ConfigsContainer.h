#pragma once

// Talents experience steps.
class TalentsXP_ConfigsContainer {};
