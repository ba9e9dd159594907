#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// A gesture hint whose content fades in on Play and out on Stop.
class TutorialItem : public eng::Component {
public:
    eng::Ref<eng::CanvasGroup> content;

    virtual void Play();
    virtual void Stop();
};
