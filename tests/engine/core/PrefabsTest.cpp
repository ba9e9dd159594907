/*
 * Checks that named templates are built by registered functions into new object trees, that
 * failures are logged and give null, and that one sleeping model per template can be kept for
 * reading. The builder creates the objects, wires their references and takes its data from the
 * container, so that data must be bound before a template is built. The registry belongs to the
 * current Application and is filled after that has been constructed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/PrefabFactory.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

using namespace eng;

namespace {

struct Stats {
    int Health = 40;
};
struct Barrel : Component {
    int Health = 0;
    Transform* Lid = nullptr;
    bool Woke = false;
    void Awake() override { Woke = true; }
};

// Looks for a part of the message only, so the tests do not depend on its full wording.
bool LoggedError(const LogCapture& log, const std::string& part) {
    for (const auto& e : log.Entries())
        if (e.Type == LogType::Error && e.Message.find(part) != std::string::npos) return true;
    return false;
}

// Creates the root under the given parent, then the lid under the root, and returns the root. It
// needs Stats to be bound in the container or in its parent, because Health is copied from there.
GameObject* BuildBarrel(Container& container, Transform* parent) {
    GameObject* root = GameObject::Create("Barrel", parent);
    GameObject* lid = GameObject::Create("Lid", &root->GetTransform());
    lid->GetTransform().SetLocalPosition({0, 1, 0});
    auto* barrel = root->AddComponent<Barrel>();
    barrel->Lid = &lid->GetTransform();                   // wired
    barrel->Health = container.Resolve<Stats>()->Health;  // template data
    return root;
}

class PrefabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(std::make_shared<Stats>());
        // The fixture's members exist before SetUp runs, so the Application that holds the
        // registry is already there.
        Prefabs::Register("Barrel", &BuildBarrel);
    }
    Application app;
    Container container;
};

}  // namespace

TEST_F(PrefabsTest, InstantiateBuildsAFreshWiredTreeMarkedWithItsTemplate) {
    Transform& parent = GameObject::Create("Yard")->GetTransform();
    Barrel* first = Prefabs::Instantiate<Barrel>("Barrel", container, &parent);
    Barrel* second = Prefabs::Instantiate<Barrel>("Barrel", container);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().GetParent(), &parent);
    EXPECT_EQ(first->Health, 40);
    // The lid must hang under this very copy; a reference shared between copies would fail here.
    EXPECT_EQ(first->Lid->GetParent(), &first->GetTransform());
    EXPECT_TRUE(first->Woke);
    // The root carries a Prefab component with the template name, which is how InstantiateLike
    // below knows what to build.
    EXPECT_EQ(first->GetComponent<Prefab>()->TemplateName, "Barrel");
    // A copy of a copy is a copy of the template.
    GameObject* third = Prefabs::InstantiateLike(second->GetGameObject(), container);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetComponent<Barrel>()->Health, 40);
}

TEST_F(PrefabsTest, ABadTemplateIsLoggedAndGivesNull) {
    Prefabs::Register("Empty", [](Container&, Transform*) -> GameObject* { return nullptr; });
    Prefabs::Register("Broken",
                      [](Container&, Transform*) -> GameObject* { throw std::runtime_error("no mesh"); });
    struct Case {
        const char* Name;
        const char* Logged;
    };
    for (const Case& c :
         {Case{"Missing", "no template named 'Missing'"}, Case{"Empty", "'Empty' built nothing"},
          Case{"Broken", "'Broken' failed to build: no mesh"}}) {
        SCOPED_TRACE(c.Name);
        // A new capture for each case keeps the error of one template from satisfying the check of
        // another.
        LogCapture log;
        EXPECT_EQ(Prefabs::Instantiate(c.Name, container), nullptr);
        EXPECT_TRUE(LoggedError(log, c.Logged));
    }
    LogCapture log;
    // The typed form returns a component of the built tree, here the root's Transform, whose name
    // is that of its object.
    EXPECT_EQ(Prefabs::Instantiate<Transform>("Barrel", container)->GetName(), "Barrel");
    struct Unused : Component {};
    // The template builds well but has no such component, so the result is null and something is
    // logged.
    EXPECT_EQ(Prefabs::Instantiate<Unused>("Barrel", container), nullptr);
    EXPECT_FALSE(log.Entries().empty());
    GameObject* plain = GameObject::Create("plain");
    // An object that was not made from a template has no Prefab mark to copy from.
    EXPECT_EQ(Prefabs::InstantiateLike(*plain, container), nullptr);
}

TEST_F(PrefabsTest, TheTemplateObjectIsKeptAsleepAndRebuiltOnceDestroyed) {
    Barrel* model = Prefabs::Template<Barrel>("Barrel", container);
    ASSERT_NE(model, nullptr);
    // The model is held inactive, so Awake has not run on it; for ordinary copies it has.
    EXPECT_FALSE(model->Woke);
    EXPECT_FALSE(model->GetGameObject().ActiveInHierarchy());
    // A second request gives the same model rather than building another.
    EXPECT_EQ(Prefabs::Template<Barrel>("Barrel", container), model);
    Destroy(&model->GetGameObject());
    app.RunFrame();
    Barrel* again = Prefabs::Template<Barrel>("Barrel", container);
    ASSERT_NE(again, nullptr);
    // Checked by its state and not by comparing addresses, since the new model may be allocated
    // where the old one was.
    EXPECT_TRUE(again->IsAlive());
    EXPECT_FALSE(again->Woke);
}

TEST_F(PrefabsTest, AFactoryBoundInASceneContainerMakesInjectedCopies) {
    // The scene container has no Stats of its own and passes the request on to its parent.
    Container scene(&container);
    scene.BindInstance(PrefabFactory<Barrel>::For("Barrel", scene));
    auto factory = scene.Resolve<PrefabFactory<Barrel>>();
    Barrel* copy = factory->Create();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Health, 40);  // the parent container's data, seen through the scene's
    EXPECT_EQ(factory->Name(), "Barrel");
    // Asking the factory for its template gives the sleeping model, not the copy created above.
    EXPECT_FALSE(factory->Template()->Woke);
}

TEST(Prefabs, EachApplicationHasItsOwnRegistry) {
    {
        // The registration ends with this Application, so the one made after the block starts with
        // an empty registry.
        Application app;
        Prefabs::Register("Barrel", &BuildBarrel);
        EXPECT_TRUE(Prefabs::IsRegistered("Barrel"));
    }
    Application app;
    EXPECT_FALSE(Prefabs::IsRegistered("Barrel"));
}
