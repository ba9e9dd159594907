#pragma once

#include "engine/core/Component.h"
#include "frame/devtools/IQAHideableContent.h"

// Registers with the QA console while its object lives.
class QAHideContentBase : public eng::Component, public IQAHideableContent {
public:
    void Start() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};
