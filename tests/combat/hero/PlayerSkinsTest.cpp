/*
 * Checks which of a hero's skins is switched on for the hero type held in the save, and that the
 * main menu model plays the idle of that hero's weapon. The save is written first, then Init or
 * the builder runs, and the results are read from the active objects, the chosen skin and the
 * animator state.
 */
#include <gtest/gtest.h>

#include "combat/hero/models/HeroAnimatorContract.h"
#include "combat/hero/skins/HeroSkinsBuilder.h"
#include "combat/hero/skins/MainMenuSkinHandler.h"
#include "engine/anim/Animator.h"
#include "tests/combat/hero/HeroFixture.h"

using hero_test::HeroWorld;

namespace {

PlayerSkin Skin(HeroType type, const char* name) {
    PlayerSkin skin;
    skin.HeroType = type;
    skin.HeroSkin = eng::GameObject::Create(name);
    skin.HeroWeapon = {eng::GameObject::Create(std::string(name) + "Weapon")};
    return skin;
}

}  // namespace

TEST(PlayerSkinsHandler, ShowsTheSelectedHerosLastSkinOrElseTheFirst) {
    struct Case {
        HeroType Selected;
        int Shown;
    };
    // Skins: Archer, Ninja, Ninja again; the last match wins, no match shows the first.
    for (const Case& c : {Case{HeroType::Archer, 0}, Case{HeroType::Ninja, 2}, Case{HeroType::Wizard, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.Selected));
        HeroWorld world;
        world.Save()->HeroType = c.Selected;
        auto* handler = eng::GameObject::Create("Skins")->AddComponent<PlayerSkinsHandler>();
        handler->playerSkins = {Skin(HeroType::Archer, "A"), Skin(HeroType::Ninja, "N1"),
                                Skin(HeroType::Ninja, "N2")};
        handler->Init();
        for (int i = 0; i < 3; ++i) {
            const PlayerSkin& skin = handler->playerSkins[i];
            EXPECT_EQ(skin.HeroSkin->ActiveSelf(), i == c.Shown) << i;
            EXPECT_EQ(skin.HeroWeapon[0]->ActiveSelf(), i == c.Shown) << i;
        }
        // Comparing addresses shows that ChosenSkin points into the handler's own playerSkins, so
        // replacing that list would leave the pointer dangling.
        EXPECT_EQ(handler->ChosenSkin(), &handler->playerSkins[c.Shown]);
    }
}

TEST(MainMenuSkinHandler, TheSelectedHeroStandsInTheIdleOfItsWeaponAndFollowsANewSelection) {
    HeroWorld world;
    auto cowboy = std::make_shared<HeroDataConfig>();
    cowboy->HeroType = HeroType::Cowboy;
    cowboy->WeaponType = WeaponType::Gun;
    // The Cowboy must be listed before the model is built, because its WeaponType of Gun is what
    // the idle check below depends on.
    world.Heroes->AvailableHeroes.push_back(cowboy);
    world.Save()->HeroType = HeroType::Cowboy;

    MainMenuSkinHandler* menu = HeroSkinsBuilder::BuildMainMenuModel(nullptr);
    ASSERT_EQ(menu->playerSkins.size(), 5u);
    const PlayerSkin* shown = menu->ChosenSkin();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->HeroType, HeroType::Cowboy);
    EXPECT_FALSE(shown->HeroWeapon.empty());  // the revolver turns with its hero
    world.RunSeconds(0.5);
    ASSERT_NE(menu->PlayedAnimator(), nullptr);
    EXPECT_EQ(menu->PlayedAnimator()->GetCurrentStateName(0),
              HeroAnimatorContract::ClipsFor(WeaponType::Gun).Idle);

    world.Save()->HeroType = HeroType::Archer;
    menu->Init();
    world.RunSeconds(0.5);
    EXPECT_EQ(menu->ChosenSkin()->HeroType, HeroType::Archer);
    // The old pointer is read after a second Init, so Init has to keep the elements of playerSkins
    // where they are and only switch which one is active.
    EXPECT_FALSE(shown->HeroSkin->ActiveSelf());
    EXPECT_EQ(menu->PlayedAnimator()->GetCurrentStateName(0),
              HeroAnimatorContract::ClipsFor(WeaponType::Bow).Idle);
}
