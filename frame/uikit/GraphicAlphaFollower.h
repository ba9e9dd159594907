#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

// Keeps the alpha of the graphic on its object equal to that of `source`, so that a decoration
// added under a faded graphic fades with it (a graphic's alpha does not reach its children).
class GraphicAlphaFollower : public eng::Component {
public:
    eng::Ref<eng::Graphic> source;

    void Awake() override;
    void LateUpdate() override;
    // Copies the alpha now.
    void Follow();

private:
    eng::Ref<eng::Graphic> _target;
};
