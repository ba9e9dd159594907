#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "frame/save/ScrollPrice.h"
#include "menu/inventory/MaterialItemWidget.h"

// The scroll part of an upgrade's price: the scroll's icon and "held/needed", red while too few are held.
class RequiredScrollWidget : public eng::Component {
public:
    eng::Ref<eng::GameObject> _container_requiredScroll;
    eng::Ref<MaterialItemWidget> _widget;
    eng::Ref<eng::Label> _scrollAmountLabel;
    eng::Ref<eng::ContentSizeFitter> _contentSizeFitter;
    eng::Ref<eng::Label> _referenceLabel;  // its font size caps the amount's

    void Initialize(const std::shared_ptr<ScrollPrice>& price);
    // The text for `held` scrolls of `needed`.
    static std::string FormatAmount(int held, int needed);

private:
    // Refreshes the fitter on the next frame, once the new text has its size.
    eng::Task<> Kostul();
};
