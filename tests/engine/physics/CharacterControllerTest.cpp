/*
 * Moves a character controller through small box scenes and checks where it ends up, what it
 * reports touching and how it reacts to being disabled, teleported or filtered by layer. A table
 * of cases drives the parameterised test, which builds the scene, repeats one motion a number of
 * times and compares the final state. The fixture tests start instead from a hero already standing
 * on flat ground. Move acts on the transform at once, so many tests call it in a loop without
 * running frames; a frame is needed between moves only where trigger callbacks are expected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace eng {
namespace {

// Gap the controller is expected to keep from surfaces; the expected positions below add or
// subtract it, so it must match the controller's own value.
constexpr float SKIN = 0.02f;
// Standing height of the controller's transform: capsule (2 m) centre one metre up, plus the skin.
constexpr float STANDING = 1.0f + SKIN;

BoxCollider* Block(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
    auto* box = test::MakeCollider<BoxCollider>(name, centre);
    box->SetSize(size);
    return box;
}

// Flat ground 40 x 40 whose top is at y = 0.
void Ground() {
    Block("ground", {0, -0.5f, 0}, {40, 1, 40});
}

// One scene with one repeated motion. Build is a function, not ready-made objects, because the
// rows are created when the suite is registered, before the test body has made its Application.
struct MoveCase {
    const char* Name;
    std::function<void()> Build;
    glm::vec3 Start;
    glm::vec3 StepMotion;
    int Steps;
    glm::vec3 End;
    bool Grounded;
    std::uint8_t Touched;  // CollisionFlags bits that the last move must include
};

// End follows from the motion unless something blocks it. Against the wall, 20 steps of 0.2 ask
// for x = 4, but the face at 2.5 less the radius 0.5 and the skin gives 1.98. The -0.002 on y in
// the ground cases presses the capsule down a little, so that each move meets the ground and
// reports it.
std::vector<MoveCase> MoveCases() {
    return {
        {"FallsOntoTheGround", Ground, {0, 3, 0}, {0, -0.5f, 0}, 10, {0, STANDING, 0}, true, COLLIDED_BELOW},
        {"RunsOnFlatGround",
         Ground,
         {0, STANDING, 0},
         {0.1f, -0.002f, 0},
         10,
         {1, STANDING, 0},
         true,
         COLLIDED_BELOW},
        {"InTheAirIsNotGrounded", Ground, {0, 3, 0}, {0.1f, 0, 0}, 5, {0.5f, 3, 0}, false, COLLIDED_NONE},
        {"StoppedByAWall",
         [] {
             Ground();
             Block("wall", {3, 2, 0}, {1, 4, 10});  // face at x = 2.5
         },
         {0, STANDING, 0},
         {0.2f, -0.002f, 0},
         20,
         {2.5f - 0.5f - SKIN, STANDING, 0},
         true,
         COLLIDED_SIDES | COLLIDED_BELOW},
        {"SlidesAlongAWall",
         [] {
             // The wall is 40 long here, so sliding 20 * 0.1 = 2 along z stays well within its
             // face.
             Ground();
             Block("wall", {3, 2, 0}, {1, 4, 40});
         },
         {0, STANDING, 0},
         {0.2f, -0.002f, 0.1f},
         20,
         {2.5f - 0.5f - SKIN, STANDING, 2},
         true,
         COLLIDED_SIDES},
        {"ClimbsALowStep",
         [] {
             // The step's top is at 0.2 and the hero ends at x = 2.5, fully on it, so its standing
             // height rises by the same 0.2.
             Ground();
             Block("step", {4, 0.1f, 0}, {5, 0.2f, 10});  // 0.2 high, from x = 1.5
         },
         {0, STANDING, 0},
         {0.1f, -0.002f, 0},
         25,
         {2.5f, STANDING + 0.2f, 0},
         true,
         COLLIDED_BELOW},
        {"StoppedByAHighLedge",
         [] {
             // The near face is at x = 1.5 as with the low step, so only the height differs. The
             // hero stops at 0.98 although 2.5 was asked for.
             Ground();
             Block("ledge", {4, 0.25f, 0}, {5, 0.5f, 10});  // 0.5 high: above the 0.3 step offset
         },
         {0, STANDING, 0},
         {0.1f, -0.002f, 0},
         25,
         {1.5f - 0.5f - SKIN, STANDING, 0},
         true,
         COLLIDED_SIDES},
        {"HeadAgainstACeiling",
         [] {
             // From 1.02 the centre can rise only to 1.48, so the third step of 0.2 already meets
             // the ceiling and the rest push against it.
             Ground();
             Block("ceiling", {0, 2.75f, 0}, {10, 0.5f, 10});  // underside at 2.5
         },
         {0, STANDING, 0},
         {0, 0.2f, 0},
         10,
         {0, 2.5f - 1 - SKIN, 0},
         false,
         COLLIDED_ABOVE},
        {"WalksOffAnEdge",
         Ground,
         {0, STANDING, 19},
         {0, -0.002f, 0.2f},
         10,
         {0, STANDING - 0.02f, 21},
         false,
         COLLIDED_NONE},
    };
}

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.Name;
}

class ControllerMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ControllerMoves, EndWhereTheGeometryLetsThem) {
    const MoveCase& c = GetParam();
    Application app(test::OneStepFrames());
    // Must come after the Application exists, since it creates game objects.
    c.Build();
    GameObject* hero = GameObject::Create("hero");
    hero->GetTransform().SetPosition(c.Start);
    auto* controller = hero->AddComponent<CharacterController>();
    app.RunFrame();
    std::uint8_t flags = 0;
    // Only the flags of the last move are kept; those of earlier moves, such as the ones before a
    // wall is reached, do not matter.
    for (int i = 0; i < c.Steps; ++i) flags = controller->Move(c.StepMotion);
    const glm::vec3 end = hero->GetTransform().GetPosition();
    // The tolerance of 0.03 is a little wider than the skin, so a difference of one skin width
    // still passes.
    EXPECT_NEAR(end.x, c.End.x, 0.03f);
    EXPECT_NEAR(end.y, c.End.y, 0.03f);
    EXPECT_NEAR(end.z, c.End.z, 0.03f);
    EXPECT_EQ(controller->IsGrounded(), c.Grounded);
    // Only the listed bits are required; a move may report more, such as the ground below while
    // sliding along a wall.
    EXPECT_EQ(flags & c.Touched, c.Touched);
    EXPECT_EQ(controller->GetCollisionFlags(), flags);
}

// The lambda turns Name into part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Physics, ControllerMoves, ::testing::ValuesIn(MoveCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

class ControllerTest : public ::testing::Test {
protected:
    // The member app is already constructed when SetUp runs, so objects can be created here. The
    // hero starts at its resting height and does not have to fall first.
    void SetUp() override {
        Ground();
        hero = GameObject::Create("hero");
        hero->GetTransform().SetPosition({0, STANDING, 0});
        controller = hero->AddComponent<CharacterController>();
        app.RunFrame();
    }
    // Declared before app and therefore destroyed after it: trigger recorders keep a pointer to
    // this list as long as their objects live.
    std::vector<std::string> log;
    Application app{test::OneStepFrames()};
    GameObject* hero = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(ControllerTest, VelocityIsTheLastMoveOverTheFrameTime) {
    controller->Move({0.1f, -0.002f, 0.05f});
    const glm::vec3 v = controller->GetVelocity();
    // Frames last 0.02 s, so moving 0.1 in one gives 5 m/s on x, and 0.05 gives 2.5 m/s on z.
    EXPECT_NEAR(v.x, 0.1f / 0.02f, 1e-3f);
    EXPECT_NEAR(v.z, 0.05f / 0.02f, 1e-3f);
    // 0.5 m/s over 0.02 s allows for 0.01 m of vertical correction.
    EXPECT_NEAR(v.y, 0.0f, 0.5f);  // the skin may lift it a hair off the ground
}

TEST_F(ControllerTest, SwitchedOffItIgnoresMovesAndCanBeTeleported) {
    LogCapture capture;
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), COLLIDED_NONE);
    // Comparing the whole list also checks that the one call logged exactly one warning.
    EXPECT_EQ(capture.Messages(LogType::Warning),
              std::vector<std::string>{"CharacterController.Move called on inactive controller 'hero'"});
    EXPECT_FLOAT_EQ(hero->GetTransform().GetPosition().x, 0.0f);
    // Off, the transform goes anywhere, even through the ground's edge; on again, moves start there.
    hero->GetTransform().SetPosition({5, 3, 5});
    controller->SetEnabled(true);
    // Being enabled again does not bring back the old state: ground contact and velocity stay
    // cleared until the next Move.
    EXPECT_FALSE(controller->IsGrounded());
    EXPECT_EQ(controller->GetVelocity(), glm::vec3(0.0f));
    controller->Move({0, -0.1f, 0});
    EXPECT_NEAR(hero->GetTransform().GetPosition().x, 5.0f, 1e-4f);
    // Nothing is within reach at this height, so the full 0.1 is travelled from the new place: 3 -
    // 0.1 = 2.9.
    EXPECT_NEAR(hero->GetTransform().GetPosition().y, 2.9f, 1e-4f);
}

TEST_F(ControllerTest, ATransformMovedByCodeIsFollowedWithoutSwitchingOff) {
    hero->GetTransform().SetPosition({-3, 1.5f, 0});
    // A drop of 1 from 1.5 would end at 0.5, so the ground has to stop it at 1.02; x = -3 shows
    // that the sweep began at the new position.
    controller->Move({0, -1, 0});
    EXPECT_NEAR(hero->GetTransform().GetPosition().x, -3.0f, 1e-4f);
    EXPECT_NEAR(hero->GetTransform().GetPosition().y, STANDING, 0.03f);
    EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(ControllerTest, PlacedInsideABlockItIsPushedOut) {
    Block("crate", {0.6f, 1, 0}, {1, 2, 1});  // overlaps the capsule by 0.4 on x
    controller->Move({0, -0.002f, 0});
    // The crate's near face is at x = 0.1, so a capsule of radius 0.5 is clear of it with its
    // centre at -0.4; 0.01 is tolerance.
    EXPECT_LE(hero->GetTransform().GetPosition().x, 0.1f - 0.5f + 0.01f);
    EXPECT_TRUE(Physics::OverlapSphere(hero->GetTransform().GetPosition() + glm::vec3(0, 0.5f, 0), 0.45f,
                                       Physics::ALL_LAYERS, QueryTriggerInteraction::Ignore)
                    .size() <= 1);  // only the ground below, nothing beside
}

TEST_F(ControllerTest, TriggersDoNotBlockButSeeIt) {
    auto* zone = test::MakeCollider<BoxCollider>("zone", {2, 1, 0}, true);
    zone->GetGameObject().AddComponent<test::TriggerRecorder>(&log);
    for (int i = 0; i < 20; ++i) {
        controller->Move({0.2f, -0.002f, 0});
        // Trigger callbacks come from the physics step, so a frame follows each move; otherwise
        // the hero could pass the zone, x from 1.5 to 2.5, unseen.
        app.RunFrame();
    }
    EXPECT_NEAR(hero->GetTransform().GetPosition().x, 4.0f, 0.03f);
    // Stops the test here if the log is too short, as front() and back() need entries. Stay
    // entries may lie between enter and exit.
    ASSERT_GE(log.size(), 2u);
    // Each entry starts with its frame number; cutting after the first space leaves the part that
    // does not depend on timing.
    EXPECT_EQ(log.front().substr(log.front().find(' ') + 1), "zone enter hero");
    EXPECT_EQ(log.back().substr(log.back().find(' ') + 1), "zone exit hero");
}

TEST_F(ControllerTest, LayersItIgnoresDoNotBlockIt) {
    Block("glass", {2, 1, 0}, {0.2f, 2, 4})->GetGameObject().SetLayer(4);
    hero->SetLayer(1);
    Physics::IgnoreLayerCollision(1, 4);
    // The glass spans x from 1.9 to 2.1, so reaching 10 * 0.3 = 3 means passing through it.
    for (int i = 0; i < 10; ++i) controller->Move({0.3f, -0.002f, 0});
    EXPECT_NEAR(hero->GetTransform().GetPosition().x, 3.0f, 0.03f);
    // The layer pair collides again from here on, so on the way back only the controller's own
    // mask can let the hero through.
    Physics::IgnoreLayerCollision(1, 4, false);
    controller->SetCollisionMask(~(1u << 4));  // the mask narrows it the same way
    for (int i = 0; i < 10; ++i) controller->Move({-0.3f, -0.002f, 0});
    EXPECT_NEAR(hero->GetTransform().GetPosition().x, 0.0f, 0.03f);
}

}  // namespace
}  // namespace eng
