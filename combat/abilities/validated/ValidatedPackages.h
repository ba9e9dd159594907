#pragma once

#include "combat/abilities/config/BuffData_ExplosionShot.h"
#include "combat/abilities/config/BuffData_Fire.h"
#include "combat/abilities/config/BuffData_Frost.h"
#include "combat/abilities/config/BuffData_HeadShot.h"
#include "combat/abilities/config/BuffData_Poison.h"
#include "combat/abilities/config/VisualsAbilityConfig_ElectricShot.h"
#include "combat/abilities/validated/ValidatedBuffPackage.h"
#include "combat/abilities/validated/ValidatedData_Barricade.h"
#include "combat/abilities/validated/ValidatedData_CircelBlade.h"
#include "combat/abilities/validated/ValidatedData_CoinsIncome.h"
#include "combat/abilities/validated/ValidatedData_CriticalHitChance.h"
#include "combat/abilities/validated/ValidatedData_ElectricPushBack.h"
#include "combat/abilities/validated/ValidatedData_ExplosionShot.h"
#include "combat/abilities/validated/ValidatedData_FireArrow.h"
#include "combat/abilities/validated/ValidatedData_FireSpeed.h"
#include "combat/abilities/validated/ValidatedData_FrostArrow.h"
#include "combat/abilities/validated/ValidatedData_HeadShot.h"
#include "combat/abilities/validated/ValidatedData_IncreaseDamage.h"
#include "combat/abilities/validated/ValidatedData_IncreaseHP.h"
#include "combat/abilities/validated/ValidatedData_LifeDrain.h"
#include "combat/abilities/validated/ValidatedData_MoveSpeed.h"
#include "combat/abilities/validated/ValidatedData_MultipleArrows.h"
#include "combat/abilities/validated/ValidatedData_Ricochet.h"
#include "combat/abilities/validated/ValidatedData_Shield.h"
#include "combat/abilities/validated/ValidatedData_ToxicArrow.h"
#include "combat/abilities/validated/ValidatedData_Walls.h"
#include "combat/abilities/validated/ValidatedPackage.h"

// The package of each ability kind.
using ValidatedPackage_IncreseHP = ValidatedPackage<ValidatedData_IncreaseHP>;
using ValidatedPackage_FireSpeed = ValidatedPackage<ValidatedData_FireSpeed>;
using ValidatedPackage_IncreaseDamage = ValidatedPackage<ValidatedData_IncreaseDamage>;
using ValidatedPackage_CriticalHitChance = ValidatedPackage<ValidatedData_CriticalHitChance>;
using ValidatedPackage_MoveSpeed = ValidatedPackage<ValidatedData_MoveSpeed>;
using ValidatedPackage_Ricochet = ValidatedPackage<ValidatedData_Ricochet>;
using ValidatedPackage_MultipleArrows = ValidatedPackage<ValidatedData_MultipleArrows>;
using ValidatedPackage_Shield = ValidatedPackage<ValidatedData_Shield>;
using ValidatedPackage_Walls = ValidatedPackage<ValidatedData_Walls>;
using ValidatedPackage_Barricade = ValidatedPackage<ValidatedData_Barricade>;
using ValidatedPackage_LifeDrain = ValidatedPackage<ValidatedData_LifeDrain>;
using ValidatedPackage_CoinsIncome = ValidatedPackage<ValidatedData_CoinsIncome>;
using ValidatedPackage_CircelBlade = ValidatedPackage<ValidatedData_CircelBlade>;
using ValidatedPackage_ElectricPushBack =
    ValidatedBuffPackage<ValidatedData_ElectricPushBack, ::VisualsAbilityConfig_ElectricShot>;
using ValidatedPackage_ToxicArrow = ValidatedBuffPackage<ValidatedData_ToxicArrow, ::BuffData_Poison>;
using ValidatedPackage_FrostArrow = ValidatedBuffPackage<ValidatedData_FrostArrow, ::BuffData_Frost>;
using ValidatedPackage_FireArrow = ValidatedBuffPackage<ValidatedData_FireArrow, ::BuffData_Fire>;
using ValidatedPackage_ExplosionShot =
    ValidatedBuffPackage<ValidatedData_ExplosionShot, ::BuffData_ExplosionShot>;
using ValidatedPackage_HeadShot = ValidatedBuffPackage<ValidatedData_HeadShot, ::BuffData_HeadShot>;
