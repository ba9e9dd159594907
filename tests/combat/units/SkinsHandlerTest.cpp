/*
 * Tests how a skin puts the materials of an environment on a mesh, toggles cosmetic items and
 * feeds the unit's visuals component. The fixture puts a two-slot box, a SkinsHandler and a
 * VisualsHandler on one object. Each test fills in the skin's data, asks for an environment, then
 * reads the slot colours, the log or the visuals' lists. Colours serve as the identity of
 * materials throughout.
 */
#include <gtest/gtest.h>

#include "combat/units/SkinsHandler.h"
#include "tests/combat/units/UnitTestWorld.h"

namespace {

// Each call makes a new material, so no two slots share one by accident and a colour tells which
// material a slot holds.
std::shared_ptr<eng::Material> Coloured(glm::vec4 colour) {
    auto material = std::make_shared<eng::Material>();
    material->SetColor(colour);
    return material;
}

class Skins : public ::testing::Test {
protected:
    Skins() {
        eng::GameObject* body = eng::GameObject::Create("Body");
        Mesh = eng::MeshRenderer::AddPrimitive(*body, eng::PrimitiveType::Box, {1, 1, 1, 1});
        // Red in slot 0 and green in slot 1 are the baseline: a slot that still shows its colour
        // was not touched.
        Mesh->SetSharedMaterials({Coloured({1, 0, 0, 1}), Coloured({0, 1, 0, 1})});
        Skin = body->AddComponent<SkinsHandler>();
        // The skin lists the mesh, but Visuals starts with an empty renderer list. The last test
        // depends on that difference.
        Skin->_bodyPartsSkins.Meshes = {Mesh};
        Visuals = body->AddComponent<VisualsHandler>();
    }
    glm::vec4 Slot(std::size_t k) const { return Mesh->GetSharedMaterials()[k]->GetColor(); }

    unit_test::UnitTestWorld World;
    eng::MeshRenderer* Mesh = nullptr;
    SkinsHandler* Skin = nullptr;
    VisualsHandler* Visuals = nullptr;
};

}  // namespace

TEST_F(Skins, TheEnvironmentsMaterialsFillTheMeshSlotsInOrder) {
    const glm::vec4 winter(0.8f, 0.9f, 1, 1), snow(1, 1, 1, 1), extra(0, 0, 0, 1);
    struct Case {
        std::vector<glm::vec4> Materials;
        glm::vec4 Slot0;
        glm::vec4 Slot1;
        int Warnings;
    };
    const Case cases[] = {
        {{winter}, winter, {0, 1, 0, 1}, 0},  // a shorter list keeps the mesh's own second slot
        {{winter, snow}, winter, snow, 0},
        {{winter, snow, extra}, winter, snow, 1},  // longer than the slots: warned, first two used
    };
    for (const Case& c : cases) {
        // The previous case has replaced the slots, so the red and green baseline is restored.
        // Otherwise the short list would be checked against leftover materials.
        Mesh->SetSharedMaterials({Coloured({1, 0, 0, 1}), Coloured({0, 1, 0, 1})});
        std::vector<std::shared_ptr<eng::Material>> materials;
        for (const glm::vec4& colour : c.Materials) materials.push_back(Coloured(colour));
        Skin->_bodyPartsSkins.VisualsData = {{EnvironmentType::Winter, materials}};
        // Clearing the log just before the call makes the warning count belong to this case alone.
        World.Log.Clear();
        // No visuals component is passed here; the mesh slots alone are under test.
        Skin->SetSkinForEnviuronmentType(EnvironmentType::Winter, nullptr);
        EXPECT_EQ(Slot(0), c.Slot0);
        EXPECT_EQ(Slot(1), c.Slot1);
        EXPECT_EQ(static_cast<int>(World.Log.Messages(eng::LogType::Warning).size()), c.Warnings);
    }
}

TEST_F(Skins, MissingDataIsLoggedAndLeavesTheMeshAsItWas) {
    // Data exists for Forest alone, so asking for Winter finds no entry.
    Skin->_bodyPartsSkins.VisualsData = {{EnvironmentType::Forest, {Coloured({0, 0, 1, 1})}}};
    Skin->SetSkinForEnviuronmentType(EnvironmentType::Winter, nullptr);
    EXPECT_EQ(World.ErrorsWith("No visuals found for environment type: Winter"), 1);
    // A null list and an empty list are separate cases: the first logs an error, the second a
    // warning. Neither may alter the slots, so slot 0 is still red at the end.
    BodyPartMaterialVisuals::SetVisuals(Mesh, nullptr);
    const std::vector<std::shared_ptr<eng::Material>> none;
    BodyPartMaterialVisuals::SetVisuals(Mesh, &none);
    EXPECT_TRUE(World.Log.Contains(eng::LogType::Error, "Materials list is not assigned."));
    EXPECT_TRUE(
        World.Log.Contains(eng::LogType::Warning, "Materials list is empty. No materials will be assigned."));
    EXPECT_EQ(Slot(0), glm::vec4(1, 0, 0, 1));
}

TEST_F(Skins, CosmeticsShowOnlyInTheirEnvironment) {
    eng::Transform* hat = &eng::GameObject::Create("FurHat")->GetTransform();
    eng::Transform* leaves = &eng::GameObject::Create("Leaves")->GetTransform();
    // Both items are active when created. The Winter call has to switch the Forest item off, not
    // merely switch the Winter one on.
    Skin->_cosmeticsAdditionalItems = {{EnvironmentType::Winter, {hat}}, {EnvironmentType::Forest, {leaves}}};
    Skin->_bodyPartsSkins.VisualsData = {{EnvironmentType::Winter, {Coloured({1, 1, 1, 1})}}};
    Skin->SetSkinForEnviuronmentType(EnvironmentType::Winter, Visuals);
    EXPECT_TRUE(hat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(leaves->GetGameObject().ActiveSelf());
}

// A unit authored without body renderers keeps its look: the skin's meshes do not replace them.
TEST_F(Skins, AVisualsComponentWithoutBodyRenderersIgnoresTheSkinsMeshes) {
    Skin->_bodyPartsSkins.VisualsData = {{EnvironmentType::Winter, {Coloured({1, 1, 1, 1})}}};
    // Initialize runs while the renderer list is empty, which is what marks this unit as having no
    // body of its own.
    Visuals->Initialize();
    Skin->SetSkinForEnviuronmentType(EnvironmentType::Winter, Visuals);
    EXPECT_TRUE(Visuals->_meshRenderers.empty());
    EXPECT_TRUE(Visuals->renderesData.empty());
    // A rest colour of all zeros shows that the skin call left this field alone.
    EXPECT_EQ(Visuals->_originalMaterialColor, glm::vec4(0.0f));
    // With a body list, the skin's meshes are added and the rest colour becomes white.
    Visuals->_meshRenderers = {Mesh};
    Skin->SetSkinForEnviuronmentType(EnvironmentType::Winter, Visuals);
    // The mesh is in both the body list and the skin's list, yet a single entry is expected.
    EXPECT_EQ(Visuals->renderesData.size(), 1u);
    EXPECT_EQ(Visuals->_originalMaterialColor, glm::vec4(1.0f));
}
