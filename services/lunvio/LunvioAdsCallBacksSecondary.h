#pragma once

#include <optional>
#include <string>

/// The slot for a second ad network's callbacks; it reports nothing.
class LunvioAdsCallBacksSecondary {
public:
    static std::optional<std::string> InterstitialPlacement;
    static std::optional<std::string> RewardedPlacement;

    /// Does nothing.
    static void Init();
};
