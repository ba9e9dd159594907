/*
 * Writes the plain decimal amount into the label, if there is one.
 */
#include "level/wheel/SectorRewardWidget_Coins.h"

#include <string>

void SectorRewardWidget_Coins::Initialize(int coinsAmount) {
    if (_coinsRewardLabel) _coinsRewardLabel->SetText(std::to_string(coinsAmount));
}
