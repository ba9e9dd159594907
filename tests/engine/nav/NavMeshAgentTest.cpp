/*
 * Drives navigation agents over a small test field, frame by frame, and checks where they end up
 * and what they report on the way. An agent is placed on the mesh when it is enabled, gets a
 * destination, waits for its path and then moves its object's transform as frames run. The tests
 * watch that cycle and disturb it: with a missing mesh, an obstacle dropped in the way, a moved
 * transform, a stop, frozen time or a disabled agent. Durations are counted in frames, 60 to the
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "NavTestField.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshPath.h"

namespace eng {
namespace {

using navtest::NavTestField;

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgent* AddAgent(const char* name, const glm::vec3& at) {
        GameObject* object = GameObject::Create(name);
        // The position has to be set before the component is added, because adding it enables the
        // agent, which looks for the mesh where the object stands at that moment.
        object->GetTransform().SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
    // The arrival test the game's handlers make.
    static bool Arrived(const NavMeshAgent& agent) {
        // While a path is pending, the remaining distance says nothing about arrival yet. The last
        // condition covers a stopping distance above zero: the agent then keeps its path, so it
        // counts as arrived only once it stands still.
        return !agent.PathPending() && agent.RemainingDistance() <= agent.GetStoppingDistance() &&
               (!agent.HasPath() || agent.GetVelocity() == glm::vec3(0.0f));
    }
    // Runs frames until the agent has arrived; returns the frames it took (-1: not within `limit`).
    int RunUntilArrived(NavMeshAgent& agent, int limit) {
        // Arrival is checked after each frame, so a success returns at least 1 and callers can
        // test for a value above 0.
        for (int frame = 1; frame <= limit; ++frame) {
            field.App.RunFrames(1);
            if (Arrived(agent)) return frame;
        }
        return -1;
    }
    NavTestField field;
};

TEST_F(NavMeshAgentTest, EnablingOffTheMeshFailsAndSaysSo) {
    LogCapture log;
    NavMeshAgent* agent = AddAgent("lost", {40, 0, 40});
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "NavMeshAgent 'lost': failed to enable: not close enough to the navigation mesh"));
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(log.Contains(
        LogType::Error, "NavMeshAgent 'lost': SetDestination needs an agent placed on the navigation mesh"));
    // Has no effect on an agent that is off the mesh, as the next check shows.
    agent->SetIsStopped(true);
    EXPECT_FALSE(agent->IsStopped());
    field.App.RunFrames(3);
    EXPECT_EQ(agent->GetTransform().GetPosition(), glm::vec3(40, 0, 40));  // nobody moves it

    // Warp places the agent within the call, without a frame in between. When it fails, as further
    // down, the agent stays where it was.
    EXPECT_TRUE(agent->Warp({-8, 0, -5}));
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), glm::vec3(-8, 0, -5)), 0.2f);
    EXPECT_FALSE(agent->Warp({40, 0, 40}));
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), glm::vec3(-8, 0, -5)), 0.2f);
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshIsPlacedOnceItsTransformIsMovedOntoIt) {
    // A pool activates its copy before it puts it at the spawn point.
    NavMeshAgent* agent = AddAgent("spawned", {40, 0, 40});
    ASSERT_FALSE(agent->IsOnNavMesh());
    agent->GetTransform().SetPosition({-8, 0, -5});
    // Unlike Warp, a plain change of the transform is noticed only when a frame runs.
    field.App.RunFrames(1);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-8, 0, 5}));
}

TEST(NavMeshAgentWithoutMesh, WaitsForTheMeshToBeBaked) {
    Application app{Application::HeadlessOptions()};
    navtest::AddBox("field", {0, -0.5f, 0}, {20, 1, 20}, true);
    // The surface is added but not built, so there is no mesh yet when the agent is enabled.
    auto* surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
    LogCapture log;
    GameObject* object = GameObject::Create("early");
    auto* agent = object->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "NavMeshAgent 'early': failed to enable: there is no navigation mesh"));
    ASSERT_TRUE(surface->BuildNavMesh());
    // No frame has run: building the mesh places waiting agents before the call returns. Removing
    // the data takes them off again, and the second build shows that this can be repeated.
    EXPECT_TRUE(agent->IsOnNavMesh());
    surface->RemoveData();
    EXPECT_FALSE(agent->IsOnNavMesh());
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, WalksAroundTheBarrierToItsDestination) {
    NavMeshAgent* agent = AddAgent("walker", {0, 0, -5});
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(agent->PathPending());
    // Infinity keeps a distance test from reporting arrival before the path is known.
    EXPECT_EQ(agent->RemainingDistance(), std::numeric_limits<float>::infinity());

    bool crossed = false;
    int frames = 0;
    for (; frames < 60 * 20 && !Arrived(*agent); ++frames) {
        field.App.RunFrames(1);
        const glm::vec3 p = agent->GetTransform().GetPosition();
        // The barrier covers x from -6 to 6 and z from -0.5 to 0.5. At 3.5 m/s a frame moves the
        // agent about 0.06 m, so it could not pass this strip of one metre between two checks.
        crossed |= std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f;
        EXPECT_LE(glm::length(agent->GetVelocity()), agent->GetSpeed() + 1e-3f);
    }
    EXPECT_FALSE(crossed);
    EXPECT_TRUE(Arrived(*agent));
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), glm::vec3(0, 0, 5)), 0.1f);
    // With a stopping distance of zero the path is dropped on arrival. With a larger one it is
    // kept, as a later test shows.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    // Round the barrier (about 16.4 m) at 3.5 m/s takes at least 4.7 s.
    EXPECT_GT(frames, 60 * 4);
    // It faces where it went: roughly +z on the last leg toward the destination.
    EXPECT_GT(agent->GetTransform().Forward().z, 0.0f);
}

TEST_F(NavMeshAgentTest, ACarvingObstacleDroppedInItsWaySendsItRound) {
    NavMeshAgent* agent = AddAgent("runner", {-8, 0, -6});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 6}));
    field.App.RunFrames(30);  // under way on the straight line
    GameObject* cart = GameObject::Create("cart");
    cart->GetTransform().SetPosition({-8, 1, 0});
    // The box reaches from x -10 to -6 and z -0.5 to 0.5, right across the straight line. After 30
    // frames the agent has gone at most 1.75 m from z -6, so it is still well short of it.
    cart->AddComponent<NavMeshObstacle>()->Size = {4, 2, 1};
    bool crossed = false;
    for (int frame = 0; frame < 60 * 10 && !Arrived(*agent); ++frame) {
        field.App.RunFrames(1);
        const glm::vec3 p = agent->GetTransform().GetPosition();
        crossed |= std::abs(p.x + 8.0f) < 2.0f && std::abs(p.z) < 0.5f;
    }
    EXPECT_FALSE(crossed);
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), glm::vec3(-8, 0, 6)), 0.1f);
}

TEST_F(NavMeshAgentTest, ChasingATargetInTheSamePolygonMovesTheEndOfThePathWithoutASearch) {
    NavMeshAgent* agent = AddAgent("chaser", {-8, 0, -6});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 6}));
    field.App.RunFrames(5);
    ASSERT_TRUE(agent->HasPath());
    for (int frame = 0; frame < 20; ++frame) {
        // The target moves 0.05 m a frame. The last one, at frame 19, is x = -8 + 0.95 = -7.05,
        // the position expected after the loop.
        const glm::vec3 target(-8.0f + 0.05f * static_cast<float>(frame), 0.0f, 6.0f);
        ASSERT_TRUE(agent->SetDestination(target));
        // Checked before the next frame runs: a new search would show as pending here, as it does
        // after a first SetDestination.
        EXPECT_FALSE(agent->PathPending()) << frame;
        EXPECT_NEAR(agent->GetDestination().x, target.x, 1e-4f) << frame;
        field.App.RunFrames(1);
    }
    ASSERT_GT(RunUntilArrived(*agent, 60 * 10), 0);
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), glm::vec3(-7.05f, 0, 6)), 0.1f);
    // Arrived, the same destination again changes nothing.
    ASSERT_TRUE(agent->SetDestination(agent->GetDestination()));
    EXPECT_FALSE(agent->PathPending());
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, RemainingDistanceFollowsThePathAndTheStoppingDistanceEndsIt) {
    NavMeshAgent* agent = AddAgent("runner", {-8, 0, -6});
    agent->SetStoppingDistance(2.0f);
    ASSERT_TRUE(agent->SetDestination({-8, 0, 6}));
    field.App.RunFrames(1);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    // The straight path is 12 m long. The agent is speeding up in this first frame, so about half
    // a full-speed step is taken off: 3.5 / 60 * 0.5, or 0.03 m.
    EXPECT_NEAR(agent->RemainingDistance(), 12.0f - agent->GetSpeed() / 60.0f * 0.5f, 0.3f);
    EXPECT_NEAR(agent->GetDestination().z, 6.0f, 0.01f);

    const float before = agent->RemainingDistance();
    field.App.RunFrames(30);
    EXPECT_LT(agent->RemainingDistance(), before - 0.5f);

    ASSERT_GT(RunUntilArrived(*agent, 60 * 10), 0);
    // It braked inside the stopping distance and stands still, its path kept.
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f));
    EXPECT_LE(agent->RemainingDistance(), 2.0f);
    EXPECT_GT(agent->RemainingDistance(), 0.5f);
    const glm::vec3 stood = agent->GetTransform().GetPosition();
    field.App.RunFrames(30);
    EXPECT_EQ(agent->GetTransform().GetPosition(), stood);
}

TEST_F(NavMeshAgentTest, StoppingHoldsTheAgentAndVelocityCanBeSavedAndRestored) {
    NavMeshAgent* agent = AddAgent("held", {-8, 0, -6});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 6}));
    field.App.RunFrames(60);
    const glm::vec3 saved = agent->GetVelocity();
    ASSERT_GT(glm::length(saved), 3.0f);

    // Pause as the game does it: stop, then zero the velocity.
    agent->SetIsStopped(true);
    // Stopping alone lets the agent brake over several frames, as the end of this test shows.
    // Zeroing the velocity as well holds it at this exact spot.
    agent->SetVelocity(glm::vec3(0.0f));
    const glm::vec3 held = agent->GetTransform().GetPosition();
    field.App.RunFrames(30);
    EXPECT_EQ(agent->GetTransform().GetPosition(), held);
    EXPECT_TRUE(agent->HasPath());

    agent->SetIsStopped(false);
    agent->SetVelocity(saved);
    field.App.RunFrames(1);
    // The restored velocity counts from the first frame, a step of about 0.06 m. An agent speeding
    // up from rest would cover far less and miss the tolerance.
    EXPECT_NEAR(glm::distance(agent->GetTransform().GetPosition(), held), glm::length(saved) / 60.0f, 0.02f);

    // Stopped without zeroing, it brakes with its acceleration to exactly zero.
    agent->SetIsStopped(true);
    field.App.RunFrames(20);
    // Still moving after 20 frames and at rest after 40, so from about 3.5 m/s the braking lies
    // between roughly 5 and 10.5 m/s².
    EXPECT_GT(glm::length(agent->GetVelocity()), 0.0f);
    field.App.RunFrames(20);
    EXPECT_EQ(agent->GetVelocity(), glm::vec3(0.0f));
}

TEST_F(NavMeshAgentTest, ATransformMovedByCodeIsTakenAsATeleport) {
    NavMeshAgent* agent = AddAgent("pushed", {-8, 0, -6});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 6}));
    field.App.RunFrames(10);
    agent->GetTransform().SetPosition({-4, 0, -8});  // a knock-back tween's end, say
    field.App.RunFrames(1);
    const glm::vec3 p = agent->GetTransform().GetPosition();
    // The agent must take over the new position and not pull the transform back to where it was
    // walking. The tolerance leaves room for the mesh height and one frame of movement.
    EXPECT_LT(glm::distance(p, glm::vec3(-4, 0, -8)), 0.2f);
    EXPECT_TRUE(agent->HasPath() || agent->PathPending());
    ASSERT_GT(RunUntilArrived(*agent, 60 * 10), 0);
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), glm::vec3(-8, 0, 6)), 0.1f);
}

TEST_F(NavMeshAgentTest, FrozenTimeMovesNobodyAndDisablingDropsThePath) {
    NavMeshAgent* agent = AddAgent("frozen", {-8, 0, -6});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 6}));
    field.App.RunFrames(10);
    Time::SetTimeScale(0.0f);
    const glm::vec3 at = agent->GetTransform().GetPosition();
    field.App.RunFrames(10);
    EXPECT_EQ(agent->GetTransform().GetPosition(), at);
    // Time has to run again for the last frames of this test, so that the agent stays put for want
    // of a path and not because the clock stands still.
    Time::SetTimeScale(1.0f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    // Enabling puts the agent back on the mesh but does not bring back its destination; the caller
    // has to set it again.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    field.App.RunFrames(10);
    EXPECT_LT(glm::distance(agent->GetTransform().GetPosition(), at), 0.01f);
}

TEST_F(NavMeshAgentTest, AgentsOnThePlatformStayOnIt) {
    NavMeshAgent* agent = AddAgent("guard", {6, 3, 6});
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetTransform().GetPosition().y, 3.0f, 0.2f);
    ASSERT_TRUE(agent->SetDestination({-8, 0, -8}));  // unreachable: it goes to the nearest edge
    field.App.RunFrames(60 * 4);
    EXPECT_NEAR(agent->GetTransform().GetPosition().y, 3.0f, 0.2f);
    NavMeshPath path;
    // A path that ends short of its target still returns true. Callers that need to reach the
    // target have to look at the status as well.
    EXPECT_TRUE(agent->CalculatePath({-8, 0, -8}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
}

}  // namespace
}  // namespace eng
