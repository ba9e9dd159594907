#pragma once

#include "combat/weapons/BasicWeapon.h"

// Differs from the other weapons only in its template data.
class PlayerGunWeapon : public BasicWeapon {};
