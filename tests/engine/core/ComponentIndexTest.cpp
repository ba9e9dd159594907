/*
 * Checks that components can be looked up by exact class, by base class and by an interface that
 * does not derive from Component, both on one object and across the scene. The local types mix
 * their bases in different orders, so a result is right only if the pointer was adjusted to the
 * requested part of the object. Each test builds objects through GameObject::Create, queries them,
 * and where destruction matters calls Destroy and then app.RunFrame() to let the removal take
 * effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using namespace eng;

namespace {

struct ITargetable {
    virtual ~ITargetable() = default;
    virtual int Priority() const = 0;
};
struct IDamageable {
    virtual ~IDamageable() = default;
    int Damage = 0;
};
struct Unit : Component {
    int Health = 5;
};
// ITargetable is the second base, so its address inside an Archer differs from that of the Unit
// part and a plain reinterpretation of the component pointer would not work.
struct Archer : Unit, ITargetable {
    int Priority() const override { return 2; }
};
// Component is not the first base here, so its interface parts sit at other offsets than usual.
struct Barrel : IDamageable, ITargetable, Component {
    int Priority() const override { return 7; }
};
struct Plain : Component {};
struct Unused : Component {};

// The fixture is built anew for each test, so the objects of one test are not found by the next.
class ComponentIndex : public ::testing::Test {
protected:
    Application app;
};

}  // namespace

TEST_F(ComponentIndex, FindsByExactClassBaseClassAndInterface) {
    auto* object = GameObject::Create("o");
    auto* plain = object->AddComponent<Plain>();
    auto* archer = object->AddComponent<Archer>();
    auto* barrel = object->AddComponent<Barrel>();

    EXPECT_EQ(object->GetComponent<Plain>(), plain);
    EXPECT_EQ(object->GetComponent<Archer>(), archer);
    EXPECT_EQ(object->GetComponent<Unit>(), static_cast<Unit*>(archer));
    // Archer and Barrel both match; the one added first wins.
    EXPECT_EQ(object->GetComponent<ITargetable>(), static_cast<ITargetable*>(archer));
    EXPECT_EQ(object->GetComponent<IDamageable>(), static_cast<IDamageable*>(barrel));
    EXPECT_EQ(object->GetComponent<Barrel>(), barrel);
    EXPECT_EQ(object->GetComponent<Unused>(), nullptr);
    EXPECT_EQ(object->GetComponent<Transform>(), &object->GetTransform());
    // The Transform comes with the object and precedes the added components, so a look-up by the
    // common base gives it first.
    EXPECT_EQ(object->GetComponent<Component>(), static_cast<Component*>(&object->GetTransform()));

    // The second look-up of a pair reads the table; it must give the same adjusted pointers.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<ITargetable*> targets = object->GetComponents<ITargetable>();
        // ASSERT rather than EXPECT, because the lines below index the vector.
        ASSERT_EQ(targets.size(), 2u);
        EXPECT_EQ(targets[0]->Priority(), 2);
        EXPECT_EQ(targets[1]->Priority(), 7);
        EXPECT_EQ(targets[1], static_cast<ITargetable*>(barrel));
    }
    // Writing through the interface pointer and reading through the Barrel proves that both name
    // the same sub-object.
    object->GetComponent<IDamageable>()->Damage = 3;
    EXPECT_EQ(barrel->Damage, 3);
    // The Transform plus the three added components.
    EXPECT_EQ(object->GetComponents<Component>().size(), 4u);
}

TEST_F(ComponentIndex, AComponentWhoseDestroyIsPendingIsSkippedAndTheNextOneFound) {
    auto* object = GameObject::Create("o");
    auto* first = object->AddComponent<Archer>();
    auto* second = object->AddComponent<Archer>();
    Destroy(first);
    // No frame has run yet, so the first Archer still exists, but the look-up already passes over
    // it.
    EXPECT_EQ(object->GetComponent<ITargetable>(), static_cast<ITargetable*>(second));
    app.RunFrame();
    EXPECT_EQ(object->GetComponent<Unit>(), static_cast<Unit*>(second));
    EXPECT_EQ(object->GetComponents<Unit>().size(), 1u);
    // The per-object list stays beside the components after a removal in the middle.
    auto* plain = object->AddComponent<Plain>();
    EXPECT_EQ(object->GetComponent<Plain>(), plain);
    EXPECT_EQ(object->GetComponent<Archer>(), second);
}

TEST_F(ComponentIndex, FindObjectsOfTypeKeepsCreationOrderAcrossClasses) {
    std::vector<ITargetable*> expected;
    for (int i = 0; i < 3; ++i) {
        auto* object = GameObject::Create("o");
        object->AddComponent<Plain>();
        // Barrel and Archer alternate, so joining one list per class would give the wrong order;
        // the result must be merged by creation.
        expected.push_back(object->AddComponent<Barrel>());
        expected.push_back(object->AddComponent<Archer>());
    }
    EXPECT_EQ(SceneManager::FindObjectsOfType<ITargetable>(), expected);
    EXPECT_EQ(SceneManager::FindObjectOfType<ITargetable>(), expected[0]);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Unit>().size(), 3u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Unused>().size(), 0u);
    EXPECT_EQ(SceneManager::FindObjectOfType<Unused>(), nullptr);
}

TEST_F(ComponentIndex, FindObjectsOfTypeHonoursActivityAndDestroys) {
    auto* hidden = GameObject::Create("hidden");
    auto* hiddenArcher = hidden->AddComponent<Archer>();
    hidden->SetActive(false);
    auto* shown = GameObject::Create("shown");
    auto* shownBarrel = shown->AddComponent<Barrel>();
    auto* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Archer>();

    // The hidden Archer was created earlier but sits on an inactive object, so the default search
    // skips it; passing true brings it back as the first match.
    EXPECT_EQ(SceneManager::FindObjectOfType<ITargetable>(), static_cast<ITargetable*>(shownBarrel));
    EXPECT_EQ(SceneManager::FindObjectOfType<ITargetable>(true), static_cast<ITargetable*>(hiddenArcher));
    EXPECT_EQ(SceneManager::FindObjectsOfType<ITargetable>(true).size(), 3u);
    Destroy(doomed);
    app.RunFrame();
    EXPECT_EQ(SceneManager::FindObjectsOfType<ITargetable>(true).size(), 2u);
}

TEST_F(ComponentIndex, ListsStayInOrderWhenManyDestroysAreCompacted) {
    std::vector<GameObject*> objects;
    // Even indices get a Barrel and odd ones an Archer, so the survivors are a mix of both
    // classes.
    for (int i = 0; i < 300; ++i) {
        objects.push_back(GameObject::Create("o"));
        if (i % 2)
            objects.back()->AddComponent<Archer>();
        else
            objects.back()->AddComponent<Barrel>();
    }
    // Most go (enough for the registry to compact its lists at the end of the frame).
    for (int i = 0; i < 300; ++i)
        if (i % 3) Destroy(objects[static_cast<std::size_t>(i)]);
    app.RunFrame();
    std::vector<ITargetable*> found = SceneManager::FindObjectsOfType<ITargetable>();
    // Indices divisible by 3 survive: 0, 3, ... 297, which makes 100.
    ASSERT_EQ(found.size(), 100u);
    for (std::size_t k = 0; k < found.size(); ++k) {
        // The k-th survivor was created at index 3k, for example found[2] belongs to objects[6], a
        // Barrel. The other entries of objects belong to destroyed objects and must not be read
        // here.
        GameObject* owner = objects[k * 3];
        EXPECT_EQ(found[k], owner->GetComponent<ITargetable>());
    }
    auto* late = GameObject::Create("late")->AddComponent<Archer>();
    // A component added after the compaction must still go to the end of the list.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Archer>().back(), late);
}
