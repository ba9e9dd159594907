#pragma once

// The upgrade scrolls.
class ScrollConfigCollection {};
