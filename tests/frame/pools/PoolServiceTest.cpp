/*
 * Runs the pool service inside a headless application, from building a pool on first use through
 * handing items out, recycling them and taking them back. Each test spawns from an inactive
 * template whose recipe builds the copies, then inspects the pool's total, stored and spawned
 * lists and the service's links, which tie handed-out items to their pools. A pool takes its
 * settings from the default configuration when it is first needed, so tests set that configuration
 * before the first spawn. The last tests cover factory type names and templates registered by
 * name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "frame/pools/IPoolable.h"
#include "frame/pools/Pool.h"
#include "frame/pools/PoolConfiguration.h"
#include "frame/pools/PoolFactories.h"
#include "frame/pools/PoolInstaller.h"
#include "frame/pools/PoolService.h"
#include "frame/pools/PoolableItemFactory.h"
#include "frame/pools/PrefabRecipe.h"
#include "frame/pools/TypeSerializer.h"

using namespace Pooling;

namespace {

// True when one captured message contains the given part, so the tests do not depend on the full
// wording of a log line.
bool Logged(const eng::LogCapture& log, const std::string& part) {
    for (const auto& e : log.Entries())
        if (e.Message.find(part) != std::string::npos) return true;
    return false;
}

// Counts the pool's callbacks, which shows whether an item was really handed out or taken back and
// not just switched on or off.
class Arrow : public eng::Component, public IPoolable {
public:
    int Spawns = 0;
    int Despawns = 0;
    void OnSpawn() override { ++Spawns; }
    void OnDespawn() override { ++Despawns; }
};

struct PoolFixture : ::testing::Test {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::Container container;
    PoolService* service = nullptr;
    Arrow* prefab = nullptr;

    void SetUp() override {
        app.Boot();
        eng::GameObject* templateObject = eng::GameObject::Create("Arrow");
        prefab = templateObject->AddComponent<Arrow>();
        // Copies are built by this function instead of by cloning the template, so each copy needs
        // its own Arrow added here; without it the pool would get an object lacking the component
        // it spawns.
        templateObject->AddComponent<PrefabRecipe>([](eng::Container&, eng::Transform* parent) {
            eng::GameObject* copy = eng::GameObject::Create("Arrow(Clone)", parent);
            copy->AddComponent<Arrow>();
            return copy;
        });
        templateObject->SetActive(false);

        eng::GameObject* serviceObject = eng::GameObject::Create("PoolService");
        service = serviceObject->AddComponent<PoolService>();
        auto* installer = serviceObject->AddComponent<PoolInstaller>();
        // The installer has to know the service before InstallBindings runs, and the bindings have
        // to be in place before the container is built.
        installer->_poolService = service;
        installer->InstallBindings(container);
        container.Build();
        UseDefault(0, 0, false);
    }

    // Replaces the default configuration with a new object instead of editing the old one. A
    // capacity of 0 means no limit, and Preload is the number of items made when the pool is
    // created.
    void UseDefault(int capacity, int preload, bool recycle) {
        service->_defaultPoolConfig = std::make_shared<PoolConfiguration>();
        service->_defaultPoolConfig->Capacity = capacity;
        service->_defaultPoolConfig->Preload = preload;
        service->_defaultPoolConfig->Recycle = recycle;
        // The factory is stored by its serialized type name, so that name must be one
        // TypeSerializer can find again.
        service->_defaultPoolConfig->FactoryTypeSerialized = TypeSerializer::Serialize<PoolableItemFactory>();
    }

    Pool* ArrowPool() { return service->GetPool(prefab); }
};

}  // namespace

TEST_F(PoolFixture, FirstSpawnMakesNamedPoolWithDefaultSettings) {
    UseDefault(0, 2, false);
    Arrow* item = service->Spawn(prefab);
    ASSERT_NE(item, nullptr);
    Pool* pool = ArrowPool();
    EXPECT_EQ(pool->GetName(), "Arrow Pool");
    EXPECT_EQ(pool->GetTransform().GetParent(), &service->GetTransform());
    EXPECT_EQ(pool->_totalItems.size(), 2u);
    // Two items are preloaded and one is handed out, so the pool still owns 2 but stores only 1.
    EXPECT_EQ(pool->_storedItems.size(), 1u);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    // With no parent given, the item leaves the pool's transform and becomes a root object.
    EXPECT_EQ(item->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(item->Spawns, 1);
}

TEST_F(PoolFixture, CapacityLimitsPreloadAndSpawns) {
    UseDefault(2, 3, false);
    // Asking for items already creates and preloads the pool, before anything is spawned. The
    // preload of 3 is cut to the capacity of 2.
    EXPECT_TRUE(service->HasItemsToSpawn(prefab));
    EXPECT_EQ(ArrowPool()->_totalItems.size(), 2u);
    EXPECT_NE(service->Spawn(prefab), nullptr);
    EXPECT_NE(service->Spawn(prefab), nullptr);
    // Both items are out and recycling is off, so the third request gets null and adds no link.
    EXPECT_EQ(service->Spawn(prefab), nullptr);
    EXPECT_EQ(ArrowPool()->_spawnedItems.size(), 2u);
    EXPECT_EQ(service->_links.size(), 2u);
}

TEST_F(PoolFixture, NoCapacityGrowsWithoutLimit) {
    for (int i = 0; i < 25; ++i) ASSERT_NE(service->Spawn(prefab), nullptr);
    EXPECT_EQ(ArrowPool()->_totalItems.size(), 25u);
}

TEST_F(PoolFixture, RecycleReusesOldestHandedOutItem) {
    UseDefault(0, 0, true);
    Arrow* first = service->Spawn(prefab);
    // With nothing preloaded, the first spawn makes the only item. The second takes that item
    // back, which calls OnDespawn, and hands it out again instead of growing the pool.
    Arrow* again = service->Spawn(prefab);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->Despawns, 1);
    EXPECT_EQ(ArrowPool()->_totalItems.size(), 1u);
    // The recycled item's old link is replaced, not kept beside the new one.
    EXPECT_EQ(service->_links.size(), 1u);

    UseDefault(0, 0, true);
    // Dropping the pools makes the next spawn build a new one, which is what lets the preload of 3
    // take effect.
    service->_pools.clear();
    service->_defaultPoolConfig->Preload = 3;
    Arrow* a = service->Spawn(prefab);
    Arrow* b = service->Spawn(prefab);
    Arrow* c = service->Spawn(prefab);
    Arrow* d = service->Spawn(prefab);
    EXPECT_EQ(d, a);
    Pool* pool = ArrowPool();
    // The spawned list runs from oldest to newest: a, b, c. Recycling takes a from the front and
    // puts it at the back, leaving b, c, a.
    ASSERT_EQ(pool->_spawnedItems.size(), 3u);
    EXPECT_EQ(pool->_spawnedItems[0].Get(), b);
    EXPECT_EQ(pool->_spawnedItems[1].Get(), c);
    EXPECT_EQ(pool->_spawnedItems[2].Get(), a);
}

TEST_F(PoolFixture, DespawnStoresAtOnceOrAfterDelayAndTwiceIsIgnored) {
    Arrow* item = service->Spawn(prefab);
    service->Despawn(item, 0.0f);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    // A stored item goes back under the pool's transform.
    EXPECT_EQ(item->GetTransform().GetParent(), &ArrowPool()->GetTransform());
    EXPECT_EQ(item->Despawns, 1);

    Arrow* delayed = service->Spawn(prefab);
    EXPECT_EQ(delayed, item);
    service->Despawn(delayed, 1.5f);
    eng::LogCapture log;
    // The link is removed when the delayed despawn is requested, not when it happens, so a second
    // request is refused while the item is still active.
    service->Despawn(delayed, 1.5f);  // link already gone
    EXPECT_TRUE(Logged(log, "was not handed out by the pool service"));
    app.RunFrames(80);  // 1.33 s
    EXPECT_TRUE(delayed->GetGameObject().ActiveSelf());
    // 95 frames in all, about 1.58 s, which passes the delay of 1.5 s.
    app.RunFrames(15);
    EXPECT_FALSE(delayed->GetGameObject().ActiveSelf());
    // One call from the immediate despawn and one from the delayed one; the refused request added
    // none.
    EXPECT_EQ(delayed->Despawns, 2);
}

TEST_F(PoolFixture, DespawnOfForeignItemLogsAndDoesNothing) {
    eng::GameObject* stranger = eng::GameObject::Create("Stranger");
    Arrow* foreign = stranger->AddComponent<Arrow>();
    eng::LogCapture log;
    service->Despawn(foreign, 0.0f);
    EXPECT_TRUE(Logged(log, "was not handed out"));
    EXPECT_TRUE(stranger->ActiveSelf());
}

TEST_F(PoolFixture, SpawnAndDespawnInTimeZeroReturnsStoredItem) {
    // A delay of 0 stores the item before the call returns, so the caller gets a valid pointer to
    // an inactive item that the pool may hand out again.
    Arrow* item =
        service->SpawnAndDespawnInTime(prefab, 0.0f, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ArrowPool()->HasItemsToSpawn());
}

TEST_F(PoolFixture, SpawnUnderParentKeepsLocalOrPlacesInWorld) {
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    parent->GetTransform().SetPosition(glm::vec3(10, 0, 0));
    Arrow* local = service->Spawn(prefab, &parent->GetTransform());
    EXPECT_EQ(local->GetTransform().GetParent(), &parent->GetTransform());
    // Without a position the item keeps its local offset of 0 under the parent, which puts it at
    // world x = 10.
    EXPECT_FLOAT_EQ(local->GetTransform().GetLocalPosition().x, 0.0f);

    Arrow* placed =
        service->Spawn(prefab, glm::vec3(4, 5, 6), glm::quat(1, 0, 0, 0), &parent->GetTransform());
    EXPECT_FLOAT_EQ(placed->GetTransform().GetPosition().x, 4.0f);
    // The position passed in is a world position: 4 under a parent at 10 gives a local x of -6.
    EXPECT_FLOAT_EQ(placed->GetTransform().GetLocalPosition().x, -6.0f);
}

TEST(TypeSerializer, NamesAndFindsTheFactoryClass) {
    const std::string name = TypeSerializer::Serialize<PoolableItemFactory>();
    EXPECT_EQ(name, PoolableItemFactory::TYPE_NAME);
    ASSERT_NE(TypeSerializer::Deserialize(name), nullptr);
    EXPECT_EQ(TypeSerializer::Deserialize("No.Such, Type"), nullptr);
    auto factories = TypeSerializer::TypesImplementing(typeid(IPoolableItemFactory));
    // Expects exactly one factory class to be known, so registering another one requires a change
    // here.
    EXPECT_EQ(factories, std::vector<std::string>{name});
}

TEST_F(PoolFixture, APoolCopiesATemplateOfTheRegistryInjectedFromItsContainer) {
    struct Quiver {
        int Arrows = 3;
    };
    container.BindInstance(std::make_shared<Quiver>());
    eng::Prefabs::Register("FireArrow", [](eng::Container& c, eng::Transform* parent) {
        eng::GameObject* object = eng::GameObject::Create("FireArrow", parent);
        // Starting below zero marks copies built by this recipe; the fixture's own recipe leaves
        // the count at 0.
        object->AddComponent<Arrow>()->Spawns =
            -c.Resolve<Quiver>()->Arrows;  // template data from the container
        return object;
    });
    Arrow* fire = eng::Prefabs::Template<Arrow>("FireArrow", container);
    ASSERT_NE(fire, nullptr);
    Arrow* item = service->Spawn(fire);
    ASSERT_NE(item, nullptr);
    // The registry's template is only the source of the copy and is not handed out itself.
    EXPECT_NE(item, fire);
    EXPECT_EQ(item->Spawns, -3 + 1);  // built with the container's data, then spawned once
    EXPECT_EQ(service->GetPool(fire)->_totalItems.size(), 1u);
    EXPECT_EQ(item->GetGameObject().GetComponent<eng::Prefab>()->TemplateName, "FireArrow");
}
