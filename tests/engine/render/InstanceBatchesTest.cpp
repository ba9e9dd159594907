/*
 * Feeds short lists of draws to eng::InstanceBatches and compares the batches it forms with
 * expected lists of draw indices. In the table-driven test each row is turned into MeshDraw
 * entries, built, and read back through Batches(); Materials supplies the materials that the rows
 * name by key. The other tests cover draws that have nothing to show and materials edited between
 * two Build calls. Meshes and materials are passed as raw pointers, so their owners have to
 * outlive the builds that use them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/InstanceBatches.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace {

// Draws named by letters: a mesh ('b'ox or 's'phere) and a material key per draw.
struct Case {
    const char* Name;
    std::vector<std::pair<char, std::string>> Draws;
    // Each batch as the indices of its draws, in drawing order.
    std::vector<std::vector<uint32_t>> Batches;
};

// Owns the materials through shared pointers, so the raw pointers handed out by operator[] stay
// valid as long as this object lives.
class Materials {
public:
    Materials() {
        auto make = [this](const std::string& key, glm::vec4 colour) {
            auto m = std::make_shared<eng::Material>("Lit");
            m->SetColor(colour);
            _byKey[key] = m;
        };
        make("red", {1, 0, 0, 1});
        make("green", {0, 1, 0, 1});
        // The alpha of 0.5 sets these two apart from red and green: the blended rows expect them
        // after the opaque draws.
        make("glass", {0, 0, 1, 0.5f});
        make("smoke", {0.5f, 0.5f, 0.5f, 0.5f});
        // Copies alike but for their emission, as hit flashes leave them.
        _byKey["red-copy"] = _byKey["red"]->Clone();
        _byKey["red-flash"] = _byKey["red"]->Clone();
        _byKey["red-flash"]->SetColor("_EmissionColor", {1, 1, 1, 1});
        _byKey["red-glow"] = _byKey["red"]->Clone();
        _byKey["red-glow"]->SetColor("_Emission", {0.5f, 0, 0, 1});
        // Has the same colour as red, so only the shader name can keep the two in separate
        // batches.
        _byKey["red-unlit"] = std::make_shared<eng::Material>("Unlit");
        _byKey["red-unlit"]->SetColor({1, 0, 0, 1});
        _byKey["red-tagged"] = _byKey["red"]->Clone();
        // A property outside the two emission colours has to split a batch, though shader and
        // colour still match.
        _byKey["red-tagged"]->SetFloat("_Tag", 1.0f);
    }
    // at() throws on an unknown key, so a mistyped key in a row fails the test instead of passing
    // a null material.
    const eng::Material* operator[](const std::string& key) const { return _byKey.at(key).get(); }

private:
    std::map<std::string, std::shared_ptr<eng::Material>> _byKey;
};

}  // namespace

TEST(InstanceBatches, GroupsDrawsByMeshAndLookKeepingBlendedOrder) {
    // In the row with mixed glass and smoke, red draws 1 and 5 merge and come first. Glass draws 0
    // and 2 share a batch because only an opaque draw lies between them. Smoke draw 3 ends that
    // run, so glass draw 4 gets its own batch although it looks like 0 and 2: joining them would
    // change the blending order.
    const std::vector<Case> cases = {
        {"one mesh, one material", {{'b', "red"}, {'b', "red"}, {'b', "red"}}, {{0, 1, 2}}},
        {"two materials", {{'b', "red"}, {'b', "green"}, {'b', "red"}}, {{0, 2}, {1}}},
        {"two meshes", {{'b', "red"}, {'s', "red"}}, {{0}, {1}}},
        {"equal copies share", {{'b', "red"}, {'b', "red-copy"}}, {{0, 1}}},
        {"emission rides per instance", {{'b', "red"}, {'b', "red-flash"}, {'b', "red-glow"}}, {{0, 1, 2}}},
        {"another shader", {{'b', "red"}, {'b', "red-unlit"}}, {{0}, {1}}},
        {"any other property", {{'b', "red"}, {'b', "red-tagged"}}, {{0}, {1}}},
        {"blended after opaque, in order",
         {{'b', "glass"}, {'b', "red"}, {'b', "glass"}, {'b', "smoke"}, {'b', "glass"}, {'b', "red"}},
         {{1, 5}, {0, 2}, {3}, {4}}},
        {"blended neighbours share", {{'b', "glass"}, {'b', "glass"}, {'s', "glass"}}, {{0, 1}, {2}}},
    };
    const auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    const auto sphere = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Sphere);
    const Materials materials;
    // One object serves all rows, so batches left over from an earlier row would show up as a
    // mismatch in the next.
    eng::InstanceBatches batches;
    for (const Case& c : cases) {
        std::vector<eng::MeshDraw> draws;
        // draws.size() is read before the push, so each draw is shifted along x by its own index:
        // 0, 1, 2 and so on. Differing transforms must not split a batch.
        for (const auto& [mesh, key] : c.Draws)
            draws.push_back(
                {mesh == 'b' ? box.get() : sphere.get(), materials[key],
                 glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(draws.size()), 0, 0))});
        batches.Build(draws);
        std::vector<std::vector<uint32_t>> got;
        for (const eng::InstanceBatch& batch : batches.Batches()) {
            got.push_back(batch.Draws);
            // A batch takes its mesh and material from its first draw. With red and red-copy
            // merged, that is the pointer to red.
            EXPECT_EQ(batch.MeshData, draws[batch.Draws.front()].MeshData) << c.Name;
            EXPECT_EQ(batch.MaterialData, draws[batch.Draws.front()].MaterialData) << c.Name;
        }
        EXPECT_EQ(got, c.Batches) << c.Name;
    }
}

TEST(InstanceBatches, LeavesOutDrawsWithNothingToDraw) {
    const auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    const auto empty = std::make_shared<eng::Mesh>();
    eng::Material red;
    eng::InstanceBatches batches;
    batches.Build({{nullptr, &red, glm::mat4(1.0f)},
                   {box.get(), nullptr, glm::mat4(1.0f)},
                   {empty.get(), &red, glm::mat4(1.0f)},
                   {box.get(), &red, glm::mat4(1.0f)}});
    ASSERT_EQ(batches.Batches().size(), 1u);
    // Skipped draws still count in the numbering: the one good draw keeps its index 3 in the input
    // list.
    EXPECT_EQ(batches.Batches()[0].Draws, std::vector<uint32_t>{3});
    batches.Build({});
    EXPECT_TRUE(batches.Batches().empty()) << "nothing is kept from the frame before";
}

TEST(InstanceBatches, AMaterialEditedBetweenFramesMovesToItsNewLook) {
    // The look hash is cached; a colour set afterwards must be seen.
    const auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    // Two separate objects with equal looks, so they begin in one batch.
    eng::Material a, b;
    const std::vector<eng::MeshDraw> draws{{box.get(), &a, glm::mat4(1.0f)},
                                           {box.get(), &b, glm::mat4(1.0f)}};
    eng::InstanceBatches batches;
    batches.Build(draws);
    EXPECT_EQ(batches.Batches().size(), 1u);
    b.SetColor({0, 1, 0, 1});
    batches.Build(draws);
    EXPECT_EQ(batches.Batches().size(), 2u);
    // b gains a float while a takes b's colour, which leaves the float as the only difference.
    // Once a has the same value, two batches become one again.
    b.SetFloat("_Bang_Value", 0.5f);
    a.SetColor({0, 1, 0, 1});
    batches.Build(draws);
    EXPECT_EQ(batches.Batches().size(), 2u) << "a float differs";
    a.SetFloat("_Bang_Value", 0.5f);
    batches.Build(draws);
    EXPECT_EQ(batches.Batches().size(), 1u);
}
