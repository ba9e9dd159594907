/*
 * Exercises an enemy's health bar through real hits: when it shows and hides, how its two sliders
 * move, and how the damage labels rotate. The fixture spawns one enemy with 100 health and three
 * labels. The tests call AcceptDamage on it, advance time with RunSeconds and read the bar's
 * widgets.
 */
#include <gtest/gtest.h>

#include "tests/combat/units/UnitTestWorld.h"

namespace {

class HealthBar : public ::testing::Test {
protected:
    bool Shown() const { return Bar->_healthProgressBarObject->GetGameObject().ActiveSelf(); }
    unit_test::UnitTestWorld World;
    // Member initializers run in declaration order, so World must stay above Enemy, and Enemy
    // above Bar.
    unit_test::TestEnemy* Enemy = World.Spawn(100);
    HealthBarHandler* Bar = Enemy->HealthBar();
};

}  // namespace

TEST_F(HealthBar, HiddenUntilTheFirstHitThenTheMainBarJumpsAndTheLagBarFollows) {
    EXPECT_FALSE(Shown());
    Enemy->AcceptDamage(30, true, false, false, WeaponType::Bow);
    EXPECT_TRUE(Shown());
    // No frame has run since the hit, so the main slider is already at 100 - 30 = 70 while the
    // lagging one still reads 100.
    EXPECT_FLOAT_EQ(Bar->_healthProgressBar->GetValue(), 70.0f);
    EXPECT_FLOAT_EQ(Bar->_healthProgressBar_tweener->GetValue(), 100.0f);
    // Spawn sets a 0.4 s tween: 0.2 s is halfway, and 0.5 s in total is past its end.
    World.RunSeconds(0.2);
    EXPECT_GT(Bar->_healthProgressBar_tweener->GetValue(), 70.0f);
    World.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Bar->_healthProgressBar_tweener->GetValue(), 70.0f);
}

TEST_F(HealthBar, HidesThreeSecondsAfterTheLastChange) {
    Enemy->AcceptDamage(1, true, false, false, WeaponType::Bow);
    World.RunSeconds(2.0);
    Enemy->AcceptDamage(1, true, false, false, WeaponType::Bow);  // restarts the count
    // This ends 4.9 s after the first hit but 2.9 s after the second, so the bar is still up only
    // if the second hit restarted the count.
    World.RunSeconds(2.9);
    EXPECT_TRUE(Shown());
    World.RunSeconds(0.15);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Bar->_takeDamageLabel[0]->GetGameObject().ActiveSelf());
}

TEST_F(HealthBar, LabelsAreUsedInTurnRedForCriticalHits) {
    struct Hit {
        int Damage;
        bool Critical;
        int Label;
        glm::vec4 Colour;
    };
    const glm::vec4 red(1, 0, 0, 1), white(1, 1, 1, 1);
    // With three labels the fourth hit wraps round to label 0. That label was white for the first
    // hit and must now be red, so the colour has to be set on each use.
    const Hit hits[] = {{3, false, 0, white}, {18, true, 1, red}, {4, false, 2, white}, {5, true, 0, red}};
    for (const Hit& h : hits) {
        Enemy->AcceptDamage(h.Damage, true, h.Critical, false, WeaponType::Bow);
        eng::Label* label = Bar->_takeDamageLabel[h.Label].Get();
        EXPECT_EQ(label->GetText(), std::to_string(h.Damage));
        EXPECT_EQ(label->GetColor(), h.Colour) << h.Damage;
        EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    }
}

TEST_F(HealthBar, AHitWithoutLabelOrABarWithoutLabelsShowsNoNumber) {
    Enemy->AcceptDamage(3, false, false, false, WeaponType::Bow);
    EXPECT_FALSE(Bar->_takeDamageLabel[0]->GetGameObject().ActiveSelf());
    // Zero labels leaves the list empty. The hit asks for a number, yet only the slider changes,
    // from 10 to 7.
    unit_test::TestEnemy* bare = World.Spawn(10, 0);
    bare->AcceptDamage(3, true, false, false, WeaponType::Bow);
    EXPECT_FALSE(bare->HealthBar()->_useDamageLabel);
    EXPECT_FLOAT_EQ(bare->HealthBar()->_healthProgressBar->GetValue(), 7.0f);
}
