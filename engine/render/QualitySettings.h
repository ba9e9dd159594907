#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// How a quality level draws shadows.
enum class ShadowQuality { Disable, HardOnly, All };

/// One graphics quality level.
struct QualityLevel {
    std::string Name;
    ShadowQuality Shadows = ShadowQuality::All;
    /// Multisampling the level asks for (0 = none); an "expensive" change that may wait for a restart.
    int AntiAliasing = 0;
};

/// The graphics quality levels and the current one. The renderer reads the current level each frame;
/// Revision() moves on every change so it can tell when to rebuild.
class QualitySettings {
public:
    /// Index of the current level.
    static int GetQualityLevel();
    /// Switches to level `index` (clamped to the known levels). With `applyExpensiveChanges` false the
    /// level's expensive parts (anti-aliasing) stay as they were until a later change applies them.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    /// The known levels, lowest first (by default "Low", "Medium", "High").
    static const std::vector<QualityLevel>& Levels();
    /// Replaces the known levels (at least one); the current index is clamped.
    static void SetLevels(std::vector<QualityLevel> levels);
    /// The names of the levels, lowest first.
    static std::vector<std::string> Names();
    /// The current level.
    static const QualityLevel& Current();
    /// Anti-aliasing in force (may lag the current level after a change without expensive changes).
    static int AppliedAntiAliasing();
    /// The fixed DPI scaling factor applied to the rendering resolution (1 by default).
    static float ResolutionScalingFixedDPIFactor();
    /// Sets the fixed DPI scaling factor; values below 0.1 are taken as 0.1.
    static void SetResolutionScalingFixedDPIFactor(float factor);
    /// Counter that moves on every change of these settings.
    static std::uint64_t Revision();
    /// Back to the default levels, level 2, factor 1 (tests and start-up).
    static void Reset();
};

}  // namespace eng
