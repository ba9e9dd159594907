#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

/// A post-processing volume: a profile of effects (bloom, vignette, colour grading ...) that the
/// renderer applies while the volume is enabled; each effect switches on and off by itself.
class QualityPostProcessVolume : public Component {
public:
    /// One effect of the profile.
    struct Effect {
        /// The effect's name as the profile shows it (a copied profile names its effects "X(Clone)").
        std::string Name;
        /// Whether the renderer applies it.
        bool Active = true;
        /// Its strength, 0..1.
        float Intensity = 1.0f;
    };

    /// The profile's effects, in order.
    std::vector<Effect> Profile;

    /// The effect called `name`, or null.
    Effect* Find(const std::string& name);
    /// Every enabled volume on an active object, in the order they were enabled.
    static const std::vector<QualityPostProcessVolume*>& AllVolumes();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
