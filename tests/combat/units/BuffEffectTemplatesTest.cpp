/*
 * Checks that the effect names in the shipped buff content can be instantiated from the registered
 * templates. The names are gathered from the JSON file itself, so an effect newly named there is
 * tested without touching this code. After instantiation the world runs on to see which effects
 * remove themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "combat/units/buffs/BuffEffectTemplates.h"
#include "combat/units/buffs/FireAreaHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "tests/combat/units/UnitTestWorld.h"

namespace {

// Every effect name the shipped buff content gives (the keys that name particles or a prefab).
void CollectEffectNames(const nlohmann::json& node, std::set<std::string>& names) {
    // Walks the whole tree, since effect names can sit at any depth. The set keeps a name once
    // however often it is used.
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            const bool names_effect =
                key.find("Particles") != std::string::npos || key.find("Prefab") != std::string::npos;
            // The order of the tests matters: get<std::string> throws on a value that is not a
            // string. Empty names mean no effect and are skipped.
            if (names_effect && value.is_string() && !value.get<std::string>().empty())
                names.insert(value.get<std::string>());
            CollectEffectNames(value, names);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectEffectNames(value, names);
    }
}

TEST(BuffEffectTemplates, EveryEffectTheShippedBuffsNameIsBuiltAndOneOffsGoAway) {
    unit_test::UnitTestWorld world;
    BuffEffectTemplates::Register();
    std::ifstream in(std::string(WW_SOURCE_DIR) + "/content/PlayerBuffConfigDataCollection.json");
    ASSERT_TRUE(in.good());
    std::set<std::string> names;
    CollectEffectNames(nlohmann::json::parse(in), names);
    // Guards against a hollow pass: with renamed keys few or no names would be collected, and the
    // loop below would have little to check.
    ASSERT_GE(names.size(), 8u);
    ASSERT_TRUE(names.count(BuffEffectTemplates::FIRE_AREA));

    eng::Container container;
    eng::LogCapture log;
    for (const std::string& name : names) {
        eng::GameObject* effect = eng::Prefabs::Instantiate(name, container);
        ASSERT_NE(effect, nullptr) << name;
        // The fire area is recognised by its handler component; the other effects must carry a
        // particle system on their root object.
        if (name == BuffEffectTemplates::FIRE_AREA) {
            EXPECT_NE(effect->GetComponent<FireAreaHandler>(), nullptr);
        } else {
            EXPECT_NE(effect->GetComponent<eng::ParticleSystem>(), nullptr) << name;
        }
    }
    EXPECT_TRUE(log.Messages(eng::LogType::Error).empty());

    // A burst is gone a moment after its last particle; an aura stays for its owner to end.
    world.RunSeconds(2.0);
    std::set<std::string> left;
    // Collects the names of the objects still holding particles, so a burst that was destroyed is
    // simply absent from the set.
    for (eng::ParticleSystem* particles : eng::SceneManager::FindObjectsOfType<eng::ParticleSystem>())
        left.insert(particles->GetGameObject().GetName());
    EXPECT_FALSE(left.count("PoisonBurst"));
    EXPECT_FALSE(left.count("ExplosionBlast"));
    EXPECT_TRUE(left.count("FrostAura"));
}

}  // namespace
