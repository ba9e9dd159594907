#include "app/ConfigurationAssetsLoader.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/io/File.h"
#include "frame/logging/CustomLogger.h"

namespace {

nlohmann::json ReadContentJson(const std::string& fileName) {
    const std::filesystem::path path = eng::Application::ContentPath() / fileName;
    try {
        return nlohmann::json::parse(eng::File::ReadAllText(path));
    } catch (const std::exception& error) {
        CustomLogger::LogError("Configuration " + path.string() + " could not be read: " + error.what());
        return nlohmann::json::object();
    }
}

}  // namespace

Installers::ApplicationInstaller::ConfigurationAssets ConfigurationAssetsLoader::Load() {
    Installers::ApplicationInstaller::ConfigurationAssets assets;
    assets.XpLevelConfigContainer = std::make_shared<GameXP_ConfigsContainer>();
    assets.TalentsXP_ConfigsContainer = std::make_shared<TalentsXP_ConfigsContainer>();
    assets.AbilitiesConfigData = std::make_shared<AbilitiesTreesConfig>();
    assets.TalentIconsConfig = std::make_shared<TalentIconsConfig>();
    assets.GameAreaConfigContainer = GameAreaConfigContainer::FromJson(ReadContentJson("areas.json"));
    assets.PlayerBuffConfigDataCollection = std::make_shared<PlayerBuffConfigDataCollection>();
    assets.GameSoundsConfig = GameSoundsConfig::Load();
    assets.HeroDataConfigs = std::make_shared<HeroDataConfigCollection>();
    assets.ScrollConfigsCollection = std::make_shared<ScrollConfigCollection>();
    assets.RarityConfig = std::make_shared<RarityConfig>();
    assets.ItemsAbilitiesConfig = std::make_shared<ItemsAbilitiesIconsConfig>();
    assets.ItemsContainer = std::make_shared<UniversalItemsContainer>();
    assets.StatsVisuals = std::make_shared<UniversalItemStatsConfig>();
    return assets;
}
