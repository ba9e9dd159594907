/*
 * Builds the set of configuration assets by walking a compile-time table that pairs a file name
 * with a field of the result. Load starts from default assets, and LoadInto replaces one field per
 * row with what ContentLoader reads. Adding an asset therefore takes a new row in the table and no
 * change to the loading code.
 */
#include "app/ConfigurationAssetsLoader.h"

#include <memory>
#include <tuple>

#include "engine/core/Application.h"

namespace {

using Assets = Installers::ApplicationInstaller::ConfigurationAssets;

// One configuration asset with a content file: the file's name and the slot the asset fills.
template <typename T>
struct ContentAsset {
    // Relative to the content folder, which LoadInto puts in front of it.
    const char* File;
    // A pointer to member names a field, not an object, so one constant table serves any Assets
    // instance. Its type also ties the row to T: a row naming a slot of another class does not
    // compile.
    std::shared_ptr<T> Assets::*Slot;
};

// The asset table: one line per configuration asset read from content. An asset not listed here
// keeps the default-constructed one its slot starts with.
const auto CONTENT_ASSETS = std::make_tuple(
    ContentAsset<GameAreaConfigContainer>{"areas.json", &Assets::GameAreaConfigContainer},
    ContentAsset<GameSoundsConfig>{GameSoundsConfig::FILE_NAME, &Assets::GameSoundsConfig},
    ContentAsset<AbilitiesTreesConfig>{"AbilitiesTreesConfig.json", &Assets::AbilitiesConfigData},
    ContentAsset<PlayerBuffConfigDataCollection>{"PlayerBuffConfigDataCollection.json",
                                                 &Assets::PlayerBuffConfigDataCollection},
    ContentAsset<GameXP_ConfigsContainer>{"GameXP_ConfigsContainer.json", &Assets::XpLevelConfigContainer},
    ContentAsset<TalentsXP_ConfigsContainer>{"TalentsXP_ConfigsContainer.json",
                                             &Assets::TalentsXP_ConfigsContainer},
    ContentAsset<HeroDataConfigCollection>{"HeroDataConfigCollection.json", &Assets::HeroDataConfigs},
    ContentAsset<ScrollConfigCollection>{"ScrollConfigCollection.json", &Assets::ScrollConfigsCollection},
    ContentAsset<RarityConfig>{"RarityConfig.json", &Assets::RarityConfig},
    ContentAsset<ItemsAbilitiesIconsConfig>{"ItemsAbilitiesIconsConfig.json", &Assets::ItemsAbilitiesConfig},
    ContentAsset<UniversalItemsContainer>{"UniversalItemsContainer.json", &Assets::ItemsContainer},
    ContentAsset<UniversalItemStatsConfig>{"UniversalItemStatsConfig.json", &Assets::StatsVisuals});

// T comes from the row, so each file is parsed as the class its slot holds.
template <typename T>
void LoadInto(Assets& assets, const ContentAsset<T>& asset, const std::filesystem::path& folder,
              std::vector<eng::ContentReport>* reports) {
    eng::ContentReport report;
    // The report is filled even when the caller wants none, and the default asset in the slot is
    // released here.
    assets.*(asset.Slot) = eng::ContentLoader::Load<T>(folder / asset.File, &report);
    // Appends, so entries already in the caller's list are kept.
    if (reports) reports->push_back(std::move(report));
}

}  // namespace

Assets ConfigurationAssetsLoader::Load() {
    return Load(eng::Application::ContentPath(), nullptr);
}

Assets ConfigurationAssetsLoader::Load(const std::filesystem::path& contentFolder,
                                       std::vector<eng::ContentReport>* reports) {
    Assets assets;
    // The rows have different types, so they sit in a tuple and are visited by a fold, not a loop.
    // The comma fold runs in table order: given an empty list, reports[0] belongs to areas.json
    // and reports[1] to the sound configuration.
    std::apply([&](const auto&... asset) { (LoadInto(assets, asset, contentFolder, reports), ...); },
               CONTENT_ASSETS);
    return assets;
}
