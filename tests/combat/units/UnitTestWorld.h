/*
 * Provides the headless world the unit tests share: a booted application, a log capture, debuff
 * data and a factory for fully wired enemies. Constructing UnitTestWorld boots the application and
 * points the validator singleton at the world's own data members. Spawn then builds an enemy with
 * bar, visuals and debuffs, and RunSeconds or RunFrame moves time on. TestEnemy counts or stores
 * the hook calls of its base class, so tests can read what happened afterwards. Enemies and
 * validator refer back into the world, so they must not be used after it is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/AbilitiesValidatorController.h"
#include "combat/units/BasicEnemy.h"
#include "combat/units/DetacheblePartsHandler.h"
#include "combat/units/HealthBarHandler.h"
#include "combat/units/LevelPauseEvents.h"
#include "combat/units/VisualsHandler.h"
#include "combat/units/buffs/EnemyBuffsHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace unit_test {

// An enemy kind that records the hooks the base calls.
class TestEnemy : public BasicEnemy {
public:
    void LaunchAdditionalActions_Pause() override { ++Pauses; }
    void LaunchAdditionalActions_Resume() override { ++Resumes; }
    // Keeps just the latest factor; ReturnbOriginalSpeed puts it back to 1, so a test can tell a
    // slowed enemy from a restored one.
    void UpdateMaxSpeed(float speedMultiplyer) override { SpeedFactor = speedMultiplyer; }
    void TryToApplyKnockback(const ElectrickShotConfig& config) override {
        // Each knockback adds one entry, so the list shows both how many came and with what force.
        // Nothing is moved.
        Knockbacks.push_back(config.Force);
    }
    void ReturnbOriginalSpeed() override { SpeedFactor = 1.0f; }
    void EnemyAdditionalLogic_Death() override { ++DeathHooks; }

    int Pauses = 0;
    int Resumes = 0;
    int DeathHooks = 0;
    float SpeedFactor = 1.0f;
    std::vector<int> Knockbacks;
};

// A headless level at 1/60 s a frame, with the debuff data the validator would hand out.
class UnitTestWorld {
public:
    UnitTestWorld() {
        // Boot comes first; the canvas and all later objects are created in the running
        // application.
        _app.Boot();
        _canvas = eng::UiFactory::CreateCanvas("Bars", 0);
        // The validator is one shared instance, so each new world overwrites these packages with
        // pointers to its own data. Two worlds alive at once would both see the data of the later
        // one.
        auto* validator = AbilitiesValidatorController::Instance();
        validator->ValidatedPackage_ToxicArrow = Package<ValidatedPackage_ToxicArrow>(Poison, PoisonLevel);
        validator->ValidatedPackage_FrostArrow = Package<ValidatedPackage_FrostArrow>(Frost, FrostLevel);
        validator->ValidatedPackage_ExplosionShot =
            Package<ValidatedPackage_ExplosionShot>(Explosion, ExplosionLevel);
        // Head shot and electric push-back are filled by hand: the first has no level record to
        // point to, and the second keeps its level data in ElectrickShotConfig instead of
        // LevelConfigData, so Package does not fit them.
        validator->ValidatedPackage_HeadShot = std::make_shared<ValidatedPackage_HeadShot>();
        validator->ValidatedPackage_HeadShot->BuffGeneralData = &HeadShot;
        validator->ValidatedPackage_HeadShot->LevelIndexToConfigData[0] = {};
        validator->ValidatedPackage_ElectricPushBack = std::make_shared<ValidatedPackage_ElectricPushBack>();
        validator->ValidatedPackage_ElectricPushBack->BuffGeneralData = &Electric;
        validator->ValidatedPackage_ElectricPushBack->LevelIndexToConfigData[0].ElectrickShotConfig =
            &ElectricLevel;
    }

    // Stores the addresses of both arguments in the package, not copies. Pass members that live as
    // long as the world; a temporary would leave dangling pointers. Level index 0 is the only one
    // filled.
    template <typename TPackage, typename TGeneral, typename TLevel>
    static std::shared_ptr<TPackage> Package(const TGeneral& general, const TLevel& level) {
        auto package = std::make_shared<TPackage>();
        package->BuffGeneralData = &general;
        package->MaxLevelIndexProvided = 0;
        package->LevelIndexToConfigData[0].LevelConfigData = &level;
        return package;
    }

    // An enemy with a health bar of `labels` damage labels, visuals on a one-cube body, and debuffs.
    TestEnemy* Spawn(int maxHealth, int labels = 3, glm::vec3 position = glm::vec3(0.0f)) {
        eng::GameObject* object = eng::GameObject::Create("Enemy");
        object->GetTransform().SetPosition(position);
        auto* enemy = object->AddComponent<TestEnemy>();
        auto* bar = object->AddComponent<HealthBarHandler>();
        eng::Transform* barRoot =
            &eng::UiFactory::CreateStretched("Bar", &_canvas->GetTransform())->GetTransform();
        // This root is the object whose active state the tests read as the bar being shown. Both
        // sliders, the fill image and the labels are its children.
        bar->_healthProgressBarObject = barRoot;
        bar->_healthProgressBar = eng::GameObject::Create("Main", barRoot)->AddComponent<eng::Slider>();
        bar->_healthProgressBar_tweener =
            eng::GameObject::Create("Lag", barRoot)->AddComponent<eng::Slider>();
        bar->_fillImage = eng::UiFactory::CreateImage("Fill", barRoot, "", glm::vec4(0.2f, 0.9f, 0.2f, 1.0f));
        bar->_tweenDuration = 0.4f;
        // With labels at 0 the loop adds nothing, which gives a bar without damage numbers.
        for (int i = 0; i < labels; ++i)
            bar->_takeDamageLabel.push_back(
                eng::UiFactory::CreateLabel("Damage" + std::to_string(i), barRoot, "", 24.0f));
        auto* visuals = object->AddComponent<VisualsHandler>();
        eng::GameObject* body = eng::GameObject::Create("Body", &object->GetTransform());
        visuals->_meshRenderers.push_back(eng::MeshRenderer::AddPrimitive(*body, eng::PrimitiveType::Box,
                                                                          glm::vec4(0.8f, 0.3f, 0.2f, 1.0f)));
        visuals->_modelTrans = &body->GetTransform();
        auto* buffs = object->AddComponent<EnemyBuffsHandler>();
        // All three handlers are assigned, and the bar and visuals filled, before Initialize, so
        // it finds a complete unit.
        enemy->_healthBarHandler = bar;
        enemy->_visualsHandler = visuals;
        enemy->_enemyBuffsHandler = buffs;
        EnemyUnitStats stats;
        stats.MaxHealth = maxHealth;
        stats.XP_DropAmount = 7;
        // The callback captures this world and collects the reported experience in ReportedXp; the
        // stats set 7 for each enemy.
        enemy->Initialize(stats, nullptr, [this](int xp) { ReportedXp.push_back(xp); });
        return enemy;
    }

    // Adding 0.5 before the cast rounds to the nearest frame: 2.9 s gives 174 frames even if the
    // product falls just below 174. Anything under half a frame, such as 0.005 s, runs none.
    void RunSeconds(double seconds) { _app.RunFrames(static_cast<long long>(seconds * 60.0 + 0.5)); }
    void RunFrame() { _app.RunFrame(); }

    // Error lines of the game's logger that contain `text`.
    int ErrorsWith(const std::string& text) const {
        int count = 0;
        // The search reads Info messages, since that is the level at which the game logger's lines
        // are captured. It returns a count so a test can demand exactly one.
        for (const std::string& m : Log.Messages(eng::LogType::Info))
            if (m.find(text) != std::string::npos) ++count;
        return count;
    }

    // Members are destroyed in reverse order, so everything declared above _app, the log and the
    // debuff data included, is still there while the application shuts down.
    eng::LogCapture Log;
    std::vector<int> ReportedXp;
    BuffData_Poison Poison;
    BuffData_Poison_LevelRelated PoisonLevel{1.0f, 3.0f, 5};
    BuffData_Frost Frost;
    BuffData_Frost_LevelRelated FrostLevel{1.0f, 2.0f, 0, 0.5f};
    BuffData_ExplosionShot Explosion;
    BuffData_ExplosionShot_LevelRelated ExplosionLevel{1.0f, 0.5f, 3.0f};
    BuffData_HeadShot HeadShot;
    VisualsAbilityConfig_ElectricShot Electric;
    ElectrickShotConfig ElectricLevel{40, 0.5f, 1.0f};

private:
    eng::Application _app{eng::Application::HeadlessOptions()};
    eng::Canvas* _canvas = nullptr;
};

}  // namespace unit_test
