#pragma once

#include "engine/core/Component.h"

namespace eng {

/// How a fitter sizes one axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Resizes its own rectangle to its content's preferred size at every layout.
class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;
};

}  // namespace eng
