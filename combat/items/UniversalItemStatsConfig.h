#pragma once

// How item stats are shown.
class UniversalItemStatsConfig {};
