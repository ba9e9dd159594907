#pragma once

#include "combat/abilities/validated/ValidatedPackage.h"

// A package whose kind also has shared (not per-level) effect data.
template <typename TData, typename TGeneral>
class ValidatedBuffPackage : public ValidatedPackage<TData> {
public:
    // The configuration's own object; never changed through the package.
    const TGeneral* BuffGeneralData = nullptr;
};
