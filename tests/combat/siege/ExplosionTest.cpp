/*
 * Sets off explosive charges among test enemies and a hero and checks who is hit, how often and
 * when. A blast has two routes: the warning circle fills for its full time, or the exploder dies
 * first and forces the blast at once. Because the blast kills its exploder and that death asks for
 * a blast again, the charge has to ignore the second request. The barrel tests follow the warning
 * blink and check that blinking barrels can still be drawn together.
 */
#include <gtest/gtest.h>

#include "combat/siege/ExplosionArea.h"
#include "combat/siege/ExplosionConfig.h"
#include "combat/siege/KamikadzeBarrelHandler.h"
#include "combat/siege/SiegeTemplates.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshRenderer.h"
#include "tests/combat/siege/SiegeTestWorld.h"

using siege_test::SiegeTestEnemy;
using siege_test::SiegeTestWorld;

namespace {

// An exploder in the ground at the origin, 20 damage after 1 s, blast capsule 2.2 m round, 2 m up.
// Its death sets its charge off, as the exploder's brain does.
class Exploder : public SiegeTestEnemy {
public:
    // Charge is null until BlastWorld attaches one, so a death before that does nothing. During a
    // blast this runs from inside the blast itself, which is the repeated request that the charge
    // skips.
    void EnemyAdditionalLogic_Death() override {
        if (Charge != nullptr) Charge->ForceExplode();
    }
    ExplosionConfig* Charge = nullptr;
};

struct BlastWorld : SiegeTestWorld {
    // `detached`: the area stands on its own object, so it outlives the exploder.
    explicit BlastWorld(bool detached = false) {
        eng::GameObject* object = eng::GameObject::Create("Exploder");
        Kamikadze = object->AddComponent<Exploder>();
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->SetSize({0.6f, 1.8f, 0.6f});
        // Half the height of 1.8, so the box stands on the ground instead of being sunk halfway
        // into it.
        box->SetCenter({0, 0.9f, 0});
        // There is no wall target, and the experience callback just counts deaths, so a double
        // death would show as 2.
        Kamikadze->Initialize(EnemyUnitStats{.MaxHealth = 100}, nullptr, [this](int) { ++Deaths; });
        barrel = eng::MeshRenderer::AddPrimitive(*eng::GameObject::Create("Barrel", &object->GetTransform()),
                                                 eng::PrimitiveType::Cylinder, {0.5f, 0.3f, 0.1f, 1});
        Kamikadze->Charge = SiegeTemplates::AddExplosionCharge(*object, Container, barrel);
        // Damage, duration and the optional detaching are settled before the charge's Initialize
        // runs.
        Kamikadze->Charge->_barrelDamagePoints = 20;
        Kamikadze->Charge->_detonateDuration = 1.0f;
        Area = Kamikadze->Charge->_explosionArea.Get();
        if (detached) Area->GetTransform().SetParent(nullptr, true);
        Kamikadze->Charge->Initialize(Kamikadze);
    }
    Exploder* Kamikadze = nullptr;
    ExplosionArea* Area = nullptr;
    eng::MeshRenderer* barrel = nullptr;
};

}  // namespace

TEST(ExplosionArea, TheFilledCircleHitsEveryUnitInTheCapsuleOnceAndTheExploderDies) {
    BlastWorld world;
    // 1 m out, well within 2.2 m. The second argument gives it two colliders, so a blast that hit
    // once per collider would leave 60 health instead of 80.
    SiegeTestEnemy* twoBoxes = world.Enemy({1.0f, 0, 0}, 2);
    twoBoxes->Health_Current = 100;
    // 5 m is beyond the 2.2 m radius, so its health must stay full.
    SiegeTestEnemy* far = world.Enemy({5.0f, 0, 0});
    siege_test::SiegeTestHero* hero = world.Hero({-1.0f, 0, 0.5f}, 2);
    eng::Ref<Exploder> exploder(world.Kamikadze);
    world.Kamikadze->Charge->LaunchExplosion();
    // 0.9 s is short of the 1 s fill; the next 0.2 s brings it to 1.1 s and past the blast.
    world.Seconds(0.9);
    EXPECT_TRUE(hero->Hits.empty());
    EXPECT_TRUE(world.Area->IsFilling());
    world.Seconds(0.2);
    EXPECT_EQ(hero->Hits, std::vector<int>{20}) << "two colliders, one hit";
    EXPECT_EQ(twoBoxes->Health_Current, 80) << "another enemy in the capsule takes the blast, once";
    EXPECT_EQ(far->Health_Current, far->Health_Max);
    // The 20 damage would leave the exploder 80 of its 100 health, so it dies through the charge
    // and not through the damage.
    EXPECT_FALSE(exploder) << "the exploder dies with its blast";
    EXPECT_EQ(world.Deaths, 1);
    // Logged once when the circle fills and not at all when the exploder is shot first, so this
    // line tells the two routes apart.
    EXPECT_EQ(world.Logged("[###] ========================================="), 1);
    EXPECT_EQ(world.Logged("[###] SKIP DOUBL EXPLOSION"), 1) << "its death asks for the blast again";
    EXPECT_EQ(world.Logged("Enemy die multiple times"), 0);
}

TEST(ExplosionArea, ShotDeadBeforeTheFillTheBlastGoesOffAtOnceAndOnlyOnce) {
    struct Case {
        bool Detached;
    };
    // Attached, the area is a child of the exploder; detached, it stays in the scene with its fill
    // still running, which is where a second blast could come from.
    for (const Case c : {Case{false}, Case{true}}) {
        BlastWorld world(c.Detached);
        siege_test::SiegeTestHero* hero = world.Hero({0.5f, 0, 0}, 1);
        SiegeTestEnemy* neighbour = world.Enemy({-1.0f, 0, 0});
        world.Kamikadze->Charge->LaunchExplosion();
        world.Seconds(0.4);
        // 500 damage kills at once, 0.4 s into the fill. The hits are checked with no frame in
        // between, so the blast has to happen inside this call.
        world.Kamikadze->AcceptDamage(500, false, false, false, WeaponType::Bow);
        EXPECT_EQ(hero->Hits, std::vector<int>{20}) << c.Detached;
        EXPECT_EQ(neighbour->Health_Current, neighbour->Health_Max - 20);
        // The area outliving its exploder ends its fill without a second blast.
        world.Seconds(1.0);
        // 1.4 s after lighting, well past the time at which the filled circle would have gone off.
        EXPECT_EQ(hero->Hits.size(), 1u) << c.Detached;
        EXPECT_EQ(neighbour->Health_Current, neighbour->Health_Max - 20) << c.Detached;
        EXPECT_EQ(world.Logged("[###] ========================================="), 0);
        EXPECT_EQ(world.Logged("Enemy die multiple times"), 0);
        EXPECT_EQ(world.Deaths, 1);
    }
}

TEST(ExplosionArea, APauseHoldsTheFillAndTheResumeBlastsWhereItStopped) {
    BlastWorld world;
    siege_test::SiegeTestHero* hero = world.Hero({0.5f, 0, 0});
    world.Kamikadze->Charge->LaunchExplosion();
    world.Seconds(0.5);
    SiegeTestWorld::Pause();
    world.Seconds(2.0);
    EXPECT_TRUE(hero->Hits.empty());
    SiegeTestWorld::Resume();
    // 0.5 s before the pause and 0.45 s after it make 0.95 s, still short; the last 0.1 s brings
    // 1.05 s and the blast.
    world.Seconds(0.45);
    EXPECT_TRUE(hero->Hits.empty());
    world.Seconds(0.1);
    EXPECT_EQ(hero->Hits.size(), 1u);
}

TEST(KamikadzeBarrel, BlinksRedFasterAndFasterAndWithoutAMaterialNotAtAll) {
    BlastWorld world;
    KamikadzeBarrelHandler* barrel = world.Kamikadze->Charge->_kamikadzeBarrelHandler.Get();
    world.Kamikadze->Charge->LaunchExplosion();
    EXPECT_TRUE(barrel->IsBlinking());
    world.Seconds(0.25);
    const glm::vec4 glow = world.barrel->GetMaterial()->GetColor("_Emission");
    EXPECT_GT(glow.r, 0.0f) << "turning red";
    // The blink goes into the emission colour and leaves the base colour alone.
    EXPECT_EQ(world.barrel->GetMaterial()->GetColor(), barrel->OriginalColor()) << "its look is kept";
    // Read at 0.25 s and again at 0.95 s, both before the blast at 1 s, while the exploder and its
    // barrel still exist.
    const float early = barrel->BlinkSpeed();
    world.Seconds(0.7);
    EXPECT_GT(barrel->BlinkSpeed(), early);
    EXPECT_LE(barrel->BlinkSpeed(), KamikadzeBarrelHandler::MAX_SPEED);

    // This handler has no mesh to colour, so the launch must leave it idle and not crash.
    auto* plain = eng::GameObject::Create("Barrel")->AddComponent<KamikadzeBarrelHandler>();
    plain->LaunchExplosionAnimation(1.0f);
    EXPECT_FALSE(plain->IsBlinking());
}

// Exploders lit at different moments blink out of step; their barrels still look alike but for the
// glow, so however many there are they draw in one call.
TEST(KamikadzeBarrel, BarrelsBlinkingOutOfStepDrawInOneCall) {
    BlastWorld world;
    std::vector<eng::MeshRenderer*> barrels{world.barrel};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* object = eng::GameObject::Create("Barrel");
        barrels.push_back(eng::MeshRenderer::AddPrimitive(*object, eng::PrimitiveType::Cylinder,
                                                          world.barrel->GetSharedMaterial()->GetColor()));
        // The barrels share one mesh object, so the batches cannot split over different meshes.
        barrels.back()->SharedMesh = world.barrel->SharedMesh;
        auto* handler = object->AddComponent<KamikadzeBarrelHandler>();
        handler->_barrelMesh = barrels.back();
        // Durations of 1.0, 1.3 and 1.6 s with growing gaps between the starts put the blinks out
        // of step. The first has run 0.07 + 0.14 + 0.21 + 0.2 = 0.62 s when the draws are
        // collected, so none has finished.
        handler->LaunchExplosionAnimation(1.0f + 0.3f * static_cast<float>(i));
        world.Seconds(0.07 * (i + 1));
    }
    world.Kamikadze->Charge->LaunchExplosion();
    world.Seconds(0.2);

    // The draws hold plain pointers into meshes and materials that the barrels own, so the barrels
    // must live until the batches are built.
    std::vector<eng::MeshDraw> draws;
    for (eng::MeshRenderer* barrel : barrels)
        draws.push_back({barrel->SharedMesh.get(), barrel->GetSharedMaterial().get(), glm::mat4(1.0f)});
    // Makes sure the glows really differ; with equal ones a single batch would prove nothing.
    EXPECT_NE(draws[1].MaterialData->GetColor("_Emission"), draws[2].MaterialData->GetColor("_Emission"))
        << "out of step";
    eng::InstanceBatches batches;
    batches.Build(draws);
    EXPECT_EQ(batches.Batches().size(), 1u);
}
