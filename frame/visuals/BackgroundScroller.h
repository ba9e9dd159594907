#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

// Scrolls a tiling background: while animating, the image's texture rectangle moves by (_x, _y) texture
// units a second of scaled time; its size stays.
class BackgroundScroller : public eng::Component {
public:
    bool _animate = true;
    eng::Ref<eng::Image> _img;
    float _x = 0.0f;
    float _y = 0.0f;

    void Update() override;
};
