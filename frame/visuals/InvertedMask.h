#pragma once

#include <memory>

#include "engine/ui/Image.h"

namespace eng {
class Material;
}

// An image drawn only outside the stencil a mask writes: it covers everything but the masked region.
class InvertedMask : public eng::Image {
public:
    // The image's usual rendering material with "_StencilComp" set to "not equal" (6). Made once and
    // reused, so asking every frame makes no new material.
    std::shared_ptr<eng::Material> MaterialForRendering() override;

private:
    std::shared_ptr<eng::Material> _inverted;
};
