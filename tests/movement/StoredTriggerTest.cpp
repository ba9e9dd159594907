/*
 * Runs a trigger volume in a headless application and records which items it reports as entering
 * and leaving. Each case moves, switches off or destroys items, runs frames so that physics can
 * notice, and compares the log and the final count. Leaving can have several causes (position,
 * item logic, trigger logic, destruction), and the cases check that one stay gives one exit. The
 * queries for stored items are checked both on an empty trigger and with one item inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "movement/triggers/StoredTriggerT.h"

namespace {

// An item whose logic switch only raises its events (its colliders stay where they are).
struct Item : eng::Component, ILogicEnableableDisableable {
    NonAllocEvent<eng::Object*> Enabled, Disabled;
    NonAllocEvent<eng::Object*>& LogicBecameEnabled() override { return Enabled; }
    NonAllocEvent<eng::Object*>& LogicBecameDisabled() override { return Disabled; }
    void Initialize() override {}
    // Keeps no on or off state, so each call raises the event again. The logic-off case relies on
    // this to send two disabled events in a row.
    void EnableLogic() override { Enabled.Invoke(this); }
    void DisableLogic() override { Disabled.Invoke(this); }
};

struct ItemTrigger : StoredTriggerT<Item> {};

// Far beyond the trigger box, whose faces lie 2 units from the origin.
const glm::vec3 OUTSIDE{0, 0, 50};

// Builds one trigger at the origin and logs its events. Members are destroyed in reverse order, so
// the application goes down while Log still exists for late exit events.
struct TriggerScene {
    std::vector<std::string>
        Log;  // "enter name" / "exit name count-seen-by-the-listener"; outlives the scene
    eng::Application App{[] {
        eng::LaunchOptions options = eng::Application::HeadlessOptions();
        options.FixedDt = 0.02;
        return options;
    }()};
    ItemTrigger* Trigger = nullptr;

    TriggerScene() {
        eng::GameObject* area = eng::GameObject::Create("area");
        area->AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
        area->GetComponent<eng::BoxCollider>()->SetSize({4, 4, 4});
        Trigger = area->AddComponent<ItemTrigger>();
        Trigger->ItemEntered += [this](Item* item) { Log.push_back("enter " + item->GetName()); };
        Trigger->ItemExited += [this](Item* item) {
            // Reads the count inside the callback, which shows whether the item had already left
            // the list when the listener ran.
            Log.push_back("exit " + item->GetName() + " " + std::to_string(Trigger->EnteredItemsCount()));
        };
    }

    // Gives the object its spheres 1.5 apart along x, starting at its own position, and adds the
    // Item component last.
    Item* MakeItem(const std::string& name, glm::vec3 position, int colliders = 1) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        for (int i = 0; i < colliders; ++i) {
            auto* sphere = object->AddComponent<eng::SphereCollider>();
            sphere->SetRadius(0.3f);
            sphere->SetCenter({static_cast<float>(i) * 1.5f, 0, 0});
        }
        return object->AddComponent<Item>();
    }

    // Two frames of 1/60 s last about 0.033 s, longer than the fixed step of 0.02 s, so at least
    // one physics step falls within them. A single frame could pass without one.
    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i) App.RunFrame();
    }
};

TEST(StoredTriggerTest, ItemsComeAndGoAndListenersSeeTheNewList) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas capture nothing and reach their state through
        // the scene.
        void (*Run)(TriggerScene& scene);
        std::vector<std::string> Expected;
        std::size_t CountAfter;
    };
    const std::vector<Case> cases = {
        {"WalksInAndOut",
         [](TriggerScene& s) {
             Item* item = s.MakeItem("a", OUTSIDE);
             s.Frames();
             item->GetTransform().SetPosition({0, 0, 0});
             s.Frames();
             item->GetTransform().SetPosition(OUTSIDE);
             s.Frames();
         },
         {"enter a", "exit a 0"},
         0},
        {"TwoCollidersCountOnceAndTheFirstToLeaveLetsGo",
         [](TriggerScene& s) {
             Item* item = s.MakeItem("a", {-0.5f, 0, 0}, 2);  // colliders at x = -0.5 and x = 1
             s.Frames();
             // The second sphere now spans x = 2.4 to 3.0, beyond the face at 2, while the first
             // at 1.2 is still inside. The item is let go all the same.
             item->GetTransform().SetPosition({1.2f, 0, 0});  // the second one (x = 2.7) is out
             s.Frames();
             // The second sphere comes back in, which counts as a new entry although the first one
             // never left.
             item->GetTransform().SetPosition({-0.5f, 0, 0});
             s.Frames();
         },
         {"enter a", "exit a 0", "enter a"},
         1},
        {"IgnoredItemRaisesNothing",
         [](TriggerScene& s) {
             Item* item = s.MakeItem("a", OUTSIDE);
             // Ignored while still outside, so there is no earlier entry that could have been
             // logged.
             s.Trigger->AddItemToIgnore(item);
             item->GetTransform().SetPosition({0, 0, 0});
             s.Frames();
         },
         {},
         0},
        {"LogicOffInsideLetsGoOnce",
         [](TriggerScene& s) {
             Item* item = s.MakeItem("a", {0, 0, 0});
             s.Frames();
             item->DisableLogic();
             // The second disabled event and the later move outside are two more chances to leave,
             // and neither may add an exit.
             item->DisableLogic();
             item->GetTransform().SetPosition(OUTSIDE);
             s.Frames();
         },
         {"enter a", "exit a 0"},
         0},
        {"TriggerSwitchedOffLetsAllGoInEntryOrder",
         [](TriggerScene& s) {
             for (const char* name : {"a", "b", "c"}) {
                 s.MakeItem(name, {0, 0, 0});
                 // Running frames after each item fixes the entry order as a, b, c, which the
                 // exits are then compared with.
                 s.Frames();
             }
             // Each exit line ends in 0, so the list must be empty before the first listener is
             // called, not shrink item by item.
             s.Trigger->DisableLogic();
         },
         {"enter a", "enter b", "enter c", "exit a 0", "exit b 0", "exit c 0"},
         0},
        {"DestroyedInsideLeavesOnce",
         [](TriggerScene& s) {
             Item* item = s.MakeItem("a", {0, 0, 0});
             s.Frames();
             // The exit listener still reads the item's name, so the exit has to be raised while
             // the item can be used.
             eng::Object::Destroy(&item->GetGameObject());
             s.Frames();
         },
         {"enter a", "exit a 0"},
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        TriggerScene scene;
        test.Run(scene);
        EXPECT_EQ(scene.Log, test.Expected);
        EXPECT_EQ(scene.Trigger->EnteredItemsCount(), test.CountAfter);
    }
}

TEST(StoredTriggerTest, QueriesNeedAnItemInside) {
    TriggerScene scene;
    EXPECT_FALSE(scene.Trigger->HasEnteredItemsInside());
    // With nothing inside, asking for the first item throws instead of returning null. Index 1
    // below throws too, being one past the single item.
    EXPECT_THROW(scene.Trigger->FirstEnteredItem(), std::out_of_range);
    Item* item = scene.MakeItem("a", {0, 0, 0});
    scene.Frames();
    EXPECT_TRUE(scene.Trigger->HasOnlyOneEnteredItem());
    EXPECT_EQ(scene.Trigger->FirstEnteredItem(), item);
    EXPECT_THROW(scene.Trigger->GetEnteredItem(1), std::out_of_range);
}

}  // namespace
