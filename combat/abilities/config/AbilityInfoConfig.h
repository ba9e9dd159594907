#pragma once

#include <string>

// The card of one ability level.
class AbilityInfoConfig {
public:
    // The card's title.
    std::string CardName;
    // Name of the card's sprite in the sprite library.
    std::string CardIcon;
    // The card's text.
    std::string CardDescription;

    template <typename F>
    static void DescribeFields(F& field) {
        field("CardName", &AbilityInfoConfig::CardName);
        field("CardIcon", &AbilityInfoConfig::CardIcon);
        field("CardDescription", &AbilityInfoConfig::CardDescription);
    }
};
