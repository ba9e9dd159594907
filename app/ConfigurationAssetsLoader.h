#pragma once

#include "app/ApplicationInstaller.h"

// Reads the configuration assets from the content folder.
class ConfigurationAssetsLoader {
public:
    ConfigurationAssetsLoader() = delete;

    // Every asset; one whose file is missing or unreadable is logged and left empty.
    static Installers::ApplicationInstaller::ConfigurationAssets Load();
};
