#pragma once

#include "engine/core/Component.h"

namespace eng {

/// Sizes a layout group gives this object, overriding what its content would like; a
/// negative value means "not set".
class LayoutElement : public Component {
public:
    /// Leave the object out of its parent's layout.
    bool IgnoreLayout = false;
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    /// Share of the space left over.
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;
};

}  // namespace eng
