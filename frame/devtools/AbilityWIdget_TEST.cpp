/*
 * Paints the switch's background to match its status.
 */
#include "frame/devtools/AbilityWIdget_TEST.h"

void AbilityWIdget_TEST::UpdateButtonVisuals() {
    if (!_buttonBackground) return;
    // Any status other than Active or Passive, such as None, leaves the colour unchanged.
    if (_currentStatus == ButtonStatus::Active) _buttonBackground->SetColor(_activeColor);
    if (_currentStatus == ButtonStatus::Passive) _buttonBackground->SetColor(_passiveColor);
}
