#pragma once

// What a sight trigger tells when the hero leaves or enters it.
class IMeleeAttackConfig {
public:
    virtual ~IMeleeAttackConfig() = default;
    virtual void DetectPlayerLeave() = 0;
    virtual void DetectPlayerEnter() = 0;
};
