#pragma once

// What the talent purchase pop-up is opened for.
enum class PurchasePopUpState : int { Purchase = 0, Display = 1 };
