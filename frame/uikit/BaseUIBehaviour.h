#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Action.h"

// Shows and hides one content object and reports both. Initialises itself when its object starts.
class BaseUIBehaviour : public eng::Component {
public:
    bool hideOnInit = false;
    eng::Ref<eng::GameObject> content;
    eng::Action<> OnShow;
    eng::Action<> OnHide;

    virtual void OnValidate() {}
    virtual void Init();
    virtual void Show();
    virtual void Hide();
    virtual void HideInstant();

    void Start() override;
};
