#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/save/ScrollType.h"
#include "frame/widgets/BasicButton.h"

// One scroll kind: its icon and, where the widget has them, the count and a badge behind counts above 1.
class MaterialItemWidget : public eng::Component {
public:
    eng::Ref<eng::Image> _scrollIcon;
    eng::Ref<BasicButton> _widgetButton;
    eng::Ref<eng::Label> _amountLabel;            // optional
    eng::Ref<eng::GameObject> _amountBackground;  // optional

    eng::Event<> OnWidgetClicked;

    void Initialize(::ScrollType scrollType, int amount);
    void DetectClickOnWidget() { OnWidgetClicked.Invoke(); }

    ::ScrollType ScrollType() const { return _scrollType; }

private:
    ::ScrollType _scrollType = ::ScrollType::None;
};
