#pragma once

#include <functional>
#include <string>

#include "combat/enemies/EnemyType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The enemy models, built from primitives as small bone trees (Body with Head, ArmL, ArmR and the weapon
// on ArmR; LegL, LegR) under an animator that plays the kind's clips. Each kind has its own builder: its
// silhouette and colours tell it apart at phone size.
class EnemyModels {
public:
    using Builder = std::function<eng::GameObject*(eng::Transform* parent)>;

    EnemyModels() = delete;

    // The builder of `type`'s model; null for None.
    static Builder BuilderFor(EnemyType type);
    // The template name of `type`'s model: "EnemyModel_" and the kind's name.
    static std::string TemplateName(EnemyType type);
    // Registers every kind's model as a template of the running application.
    static void RegisterTemplates();
};
