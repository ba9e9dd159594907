#pragma once

// The heroes and their stats.
class HeroDataConfigCollection {};
