/*
 * Writes two totals, already summed by the caller, into a pair of labels; if one label is not set,
 * the other is still updated.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// The hero's total health and damage.
class HeroInfoWidget : public eng::Component {
public:
    eng::Ref<eng::Label> _heroHealthLabel;
    eng::Ref<eng::Label> _heroDamageLabel;

    void Initialize(int health, int damage) {
        if (_heroHealthLabel) _heroHealthLabel->SetText(std::to_string(health));
        if (_heroDamageLabel) _heroDamageLabel->SetText(std::to_string(damage));
    }
};
