/*
 * Defines two placements that start unset and an Init that subscribes to nothing.
 */
#include "services/lunvio/LunvioAdsCallBacksSecondary.h"

std::optional<std::string> LunvioAdsCallBacksSecondary::InterstitialPlacement;
std::optional<std::string> LunvioAdsCallBacksSecondary::RewardedPlacement;

void LunvioAdsCallBacksSecondary::Init() {}
