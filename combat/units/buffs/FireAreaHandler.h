/*
 * Declares the ground fire with its timing, damage and sounds, and the record of who stands in it.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/abilities/config/BuffData_Fire.h"
#include "combat/units/ZoneOccupancy.h"
#include "engine/core/Component.h"

// A burning patch of ground: burns each enemy once per entry, lives its duration of unpaused time.
class FireAreaHandler : public eng::Component {
public:
    // Seconds. Growing counts towards the stay duration, while shrinking comes after it.
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr float SHRINK_DURATION = 0.2f;

    void Initialize(const BuffData_Fire& buffData, const BuffData_Fire_LevelRelated& config);
    void PauseFireAre() { _isBlocked = true; }
    void ResumeFireArea() { _isBlocked = false; }
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    float _stayDuration = 0.0f;
    int _damagePerInterract = 0;
    bool _isBlocked = false;
    // Seconds of unpaused time since Initialize, which resets it to zero.
    float _currentStayDuration = 0.0f;
    std::string _impactParticles;  // template data
    std::vector<std::string> _createFireSounds;
    std::vector<std::string> _damageSound;

private:
    // Set once when the duration is reached and not cleared again, which keeps resuming from
    // restarting the countdown.
    bool _isEnding = false;
    ZoneOccupancy _inside;
};
