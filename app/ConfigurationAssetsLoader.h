#pragma once

#include <filesystem>
#include <vector>

#include "app/ApplicationInstaller.h"
#include "engine/serial/json/ContentLoader.h"

// Reads the configuration assets from the content folder, one JSON file per asset, as listed in
// the asset table (ConfigurationAssetsLoader.cpp).
class ConfigurationAssetsLoader {
public:
    ConfigurationAssetsLoader() = delete;

    // Every asset from the application's content folder.
    static Installers::ApplicationInstaller::ConfigurationAssets Load();
    // Every asset from `contentFolder`; a bad file is logged and its bad fields keep their defaults,
    // so this never fails. `reports`, if given, receives one report per file of the table.
    static Installers::ApplicationInstaller::ConfigurationAssets Load(
        const std::filesystem::path& contentFolder, std::vector<eng::ContentReport>* reports);
};
