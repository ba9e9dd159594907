#pragma once

// A piece of interface the QA console can hide for clean screenshots.
class IQAHideableContent {
public:
    virtual ~IQAHideableContent() = default;
    virtual void ToggleContent() = 0;
};
