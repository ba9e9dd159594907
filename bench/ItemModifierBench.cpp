// Cost of the item-ability queries with the shipped items equipped in all four slots: the shot
// modifiers run at every impact that carries a fire or electric buff, and nothing is cached.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "combat/areas/GameAreaConfigContainer.h"
#include "combat/items/CharacterSelectionTabConfigsHelper.h"
#include "engine/core/Application.h"
#include "engine/serial/json/ContentLoader.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/save/PlayerHeroSaveData.h"
#include "frame/save/SaveData.h"

namespace {

// Times item-ability queries for a hero whose four equipment slots are filled. World puts an
// in-memory store behind the save facade, writes the items into the hero's save data, then loads
// the item container and hands it to the shared CharacterSelectionTabConfigsHelper. Both
// benchmarks build their World before the timed loop and keep it alive throughout, so file loading
// and setup stay out of the measured time.
class MemoryStore : public SaveLoadSystem::ISaveLoadSystem {
public:
    // Hands out the same object on every call, so items written through one pointer are seen by
    // later readers.
    std::shared_ptr<SaveLoadSystem::SaveData> Data() const override { return _data; }
    std::shared_ptr<SaveLoadSystem::SettingsData> SettingsData() const override { return nullptr; }
    void Initialize() override {}
    void SaveGame() override {}
    void SaveSettings() override {}
    std::int32_t GetSessionNumber() override { return 1; }

private:
    std::shared_ptr<SaveLoadSystem::SaveData> _data = std::make_shared<SaveLoadSystem::SaveData>();
};

std::shared_ptr<UniversalItemInPocket> Item(ItemType type) {
    auto item = std::make_shared<UniversalItemInPocket>();
    item->ItemType = type;
    item->RarityType = RarityType::Epic;
    item->Level = 12;
    return item;
}

// An application with the shipped items, every slot holding an epic item of level 12.
struct World {
    World() {
        // The facade gets its store before the hero data is asked for, because the items below are
        // written into what it returns.
        facade.Initialize(std::make_shared<MemoryStore>());
        auto hero = facade.HeroSaveData();
        hero->EquippedUniversal_Weapon = Item(ItemType::Bow);
        hero->EquippedUniversal_Armour = Item(ItemType::Armour);
        hero->EquippedUniversal_Amulet = Item(ItemType::Amulet);
        hero->EquippedUniversal_Boots = Item(ItemType::Boots);
        // The JSON is read at run time from under WW_SOURCE_DIR, so the content folder must still
        // be there when the benchmark runs.
        auto items = eng::ContentLoader::Load<UniversalItemsContainer>(
            std::filesystem::path(WW_SOURCE_DIR) / "content" / "UniversalItemsContainer.json");
        CharacterSelectionTabConfigsHelper::Instance()->Initialize(nullptr, nullptr, nullptr, nullptr, items,
                                                                   nullptr, nullptr);
    }
    // Declared before the facade, so the application is constructed first and destroyed last.
    eng::Application app;
    GameSaveDataHelper facade{std::make_shared<GameAreaConfigContainer>()};
};

void BM_FireShotModifier(benchmark::State& state) {
    World world;
    CharacterSelectionTabConfigsHelper* helper = CharacterSelectionTabConfigsHelper::Instance();
    // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
    for (auto _ : state) benchmark::DoNotOptimize(helper->UpdateWithItemsAbilityLogic_FireShot(1.0f));
}
BENCHMARK(BM_FireShotModifier);

void BM_LevelStartStats(benchmark::State& state) {
    World world;
    CharacterSelectionTabConfigsHelper* helper = CharacterSelectionTabConfigsHelper::Instance();
    // One iteration is the sum of all six queries. The inputs are constants and no result feeds
    // the next call, so each pass asks the same questions.
    for (auto _ : state) {
        benchmark::DoNotOptimize(helper->CalculateEquippedItemsStatsIncome());
        benchmark::DoNotOptimize(helper->UpdateWithItemsAbilityLogic_Health(100));
        benchmark::DoNotOptimize(helper->UpdateWithItemsAbilityLogic_Damage(10));
        benchmark::DoNotOptimize(helper->UpdateWithItemsAbilityLogic_MoveSpeed(5.0f));
        benchmark::DoNotOptimize(helper->UpdateWithItemsAbilityLogic_ReloadTime(0.8f));
        benchmark::DoNotOptimize(helper->UpdateWithItemsAbilityLogic_Coins(1.0f));
    }
}
BENCHMARK(BM_LevelStartStats);

}  // namespace

BENCHMARK_MAIN();
