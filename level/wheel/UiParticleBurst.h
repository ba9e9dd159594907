#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// A burst of sparkles on a screen canvas: each Play throws `Count` small images out from the object's
// centre, where they shrink and fade.
class UiParticleBurst : public eng::Component {
public:
    std::string Sprite = "Star";
    std::vector<glm::vec4> Colors{{1.0f, 0.85f, 0.25f, 1.0f}};
    int Count = 14;
    float Lifetime = 0.9f;
    // Reach of the burst and size of one sparkle in screen pixels, both times `Scale`.
    float Reach = 0.4f;
    float SparkleSize = 0.06f;
    float Scale = 1.0f;

    void Play();
    // Sparkles of earlier bursts still in flight.
    int LiveSparkles() const;
};
