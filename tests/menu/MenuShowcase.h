/*
 * Runs the real application with its render and UI systems for a short time and has it save a
 * picture of one menu screen. Showcase reads its settings from the environment, loads the shipped
 * configuration through Content, prepares a save in memory and registers a start scene whose body
 * calls the test's build function. The configuration and the save have to be ready before the
 * application runs, since the screens read them while being built. After lets a build function
 * schedule a later step, such as a click on something that has to open first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "combat/InMemorySaveStore.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/uikit/SafeArea.h"
#include "frame/uikit/SafeAreaLayout.h"

namespace menutest {

// Reads the file anew on each call, so two calls give separate objects. The path starts at
// WW_SOURCE_DIR, set at compile time, so the source tree has to be present when the test runs.
template <typename T>
inline std::shared_ptr<T> Content(const char* file) {
    return eng::ContentLoader::Load<T>(std::filesystem::path(WW_SOURCE_DIR) / "content" / file);
}

// A developer composition, not a check: with WW_MENU_SHOWCASE set to a folder it opens a window (SDL's
// offscreen driver works) of WW_MENU_SHOWCASE_SIZE (540x960 unless set, with the safe area of
// WW_MENU_SHOWCASE_SAFE, "L,T,R,B", if given), builds one screen over the shipped content and a played-in
// save, and writes `<name>.png` there.
inline void Showcase(const std::string& name, const std::function<void(eng::Transform& safe)>& build,
                     double at = 1.5) {
    const char* folder = std::getenv("WW_MENU_SHOWCASE");
    // GTEST_SKIP returns from this function alone, so statements placed after a Showcase call in a
    // test would still run.
    if (folder == nullptr) GTEST_SKIP() << "set WW_MENU_SHOWCASE to a folder to draw the menu screens";
    int width = 540;
    int height = 960;
    // sscanf writes just the numbers it can match: "720x1280" sets both, "720" changes the width
    // and keeps the height of 960, and text without a leading number keeps both defaults.
    if (const char* size = std::getenv("WW_MENU_SHOWCASE_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    eng::LaunchOptions options;
    options.ScreenWidth = width;
    options.ScreenHeight = height;
    if (const char* safe = std::getenv("WW_MENU_SHOWCASE_SAFE")) options.SafeArea = safe;
    // The picture is due at `at` seconds and the run lasts 0.2 seconds longer, so the default asks
    // for a picture at 1.5 and ends at 1.7. Animations and After steps have to finish before `at`
    // to appear settled in it.
    options.Screenshots.push_back({at, std::string(folder) + "/" + name + ".png"});
    options.Seconds = at + 0.2;
    eng::Application app(options);
    eng::RenderSystem::Install(app);
    eng::UiSystem::Install(app);
    auto store = std::make_shared<InMemorySaveStore>();
    auto areas = Content<GameAreaConfigContainer>("areas.json");
    GameSaveDataHelper save(areas);
    save.Initialize(store);
    CharacterSelectionTabConfigsHelper::Instance()->Initialize(
        Content<HeroDataConfigCollection>("HeroDataConfigCollection.json"),
        Content<ScrollConfigCollection>("ScrollConfigCollection.json"),
        Content<RarityConfig>("RarityConfig.json"),
        Content<ItemsAbilitiesIconsConfig>("ItemsAbilitiesIconsConfig.json"),
        Content<UniversalItemsContainer>("UniversalItemsContainer.json"),
        Content<UniversalItemStatsConfig>("UniversalItemStatsConfig.json"),
        Content<AbilitiesTreesConfig>("AbilitiesTreesConfig.json"));
    // A few levels in: coins, crystals, scrolls, items and two talents ranks.
    save.AddCoinsAmount(2400);
    save.AddCrystalsAmount(70);
    auto hero = save.HeroSaveData();
    // The braces take type, level, rarity in that order: this is a Rare armour at level 3. The
    // armour slot has to be filled here because the item pop-up showcase clicks it.
    hero->EquippedUniversal_Armour =
        std::make_shared<UniversalItemInPocket>(UniversalItemInPocket{ItemType::Armour, 3, RarityType::Rare});
    hero->ItemsInPockets.Add(std::make_shared<UniversalItemInPocket>(
        UniversalItemInPocket{ItemType::Boots, 1, RarityType::Uncommon}));
    hero->ItemsInPockets.Add(std::make_shared<UniversalItemInPocket>(
        UniversalItemInPocket{ItemType::Amulet, 0, RarityType::Epic}));
    hero->ItemsInPockets.Add(std::make_shared<UniversalItemInPocket>(
        UniversalItemInPocket{ItemType::Staff, 2, RarityType::Common}));
    hero->ItemsInPockets.Add(std::make_shared<UniversalItemInPocket>(
        UniversalItemInPocket{ItemType::Bow, 0, RarityType::Uncommon}));
    hero->ScrollsInPocket.Add(ScrollType::WeaponScroll, 3);
    hero->ScrollsInPocket.Add(ScrollType::ArmourScroll, 1);
    hero->ScrollsInPocket.Add(ScrollType::BootsScroll, 5);
    save.GetPlayerTalentsXPSaveData()->TalentsXP_Level = 2;
    save.GetSaveDataForTalentLevel(0)->AmountOfTalentsPurchased = 3;
    save.GetSaveDataForTalentLevel(1)->AmountOfTalentsPurchased = 1;
    // The scene body captures this function's locals by reference, which holds because app.Run is
    // called below while they are still alive.
    eng::SceneManager::RegisterScene(0, "Boot", [&](eng::Scene&) {
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<eng::Camera>()->BackgroundColor = {0.16f, 0.22f, 0.3f, 1};
        SafeArea::Refresh();
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("MenuCanvas", 7);
        eng::RectTransform* safe = SafeAreaLayout::CreatePanel("SafeArea", &canvas->GetTransform());
        // The menu gives a tab the room between its top bar and its tab bar.
        eng::RectTransform* tabArea = eng::UiFactory::CreateRect("TabArea", safe);
        // Stretches over the whole panel, then takes 410 units off the height and shifts by 5,
        // which leaves 200 units free at one end and 210 at the other.
        eng::UiFactory::Place(*tabArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 5}, {0, -410});
        build(*tabArea);
    });
    // Checks the exit code alone; the picture is for a person to look at and is not compared with
    // anything.
    EXPECT_EQ(app.Run(), 0);
}

// The delay counts from this call. The action runs after the build function has returned, so it
// must not refer to that function's own local objects.
inline void After(float seconds, std::function<void()> action) {
    eng::Tweens::DelayedCall(seconds, std::move(action));
}

}  // namespace menutest
