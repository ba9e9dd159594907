#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/EnemyWaveConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "combat/areas/GameAreaConfigContainer.h"
#include "frame/save/GameAreaSaveData.h"
#include "frame/save/GameAreaSaveDataByAreaIndex.h"
#include "frame/save/GameSaveDataHelper.h"
#include "frame/save/OrvelleSaveData.h"
#include "frame/save/SaveData.h"
#include "frame/save/SaveLoadSystemBinaryFIle.h"
#include "support/TempFolder.h"

namespace menutest {

// One area of the world: its levels' wave counts; a gated area opens once the area before it is complete.
struct AreaSpec {
    std::vector<int> WavesPerLevel;
    bool Gated = false;
    EnvironmentType Environment = EnvironmentType::Forest;
};

// A game save in a fresh folder behind the save facade, and the areas in code.
struct MenuSaveWorld {
    TempFolder Folder;
    std::filesystem::path Path;
    std::shared_ptr<GameAreaConfigContainer> Areas = std::make_shared<GameAreaConfigContainer>();
    std::shared_ptr<SaveLoadSystem::SaveLoadSystemBinaryFIle> Store;
    std::unique_ptr<GameSaveDataHelper> Save;

    // A new save in a fresh folder, or the save in `folder` when one is given (a later launch).
    explicit MenuSaveWorld(const std::vector<AreaSpec>& areas, const std::filesystem::path& folder = {})
        : Path(folder.empty() ? Folder.Path() : folder) {
        for (size_t i = 0; i < areas.size(); ++i) {
            auto area = std::make_shared<GameAreaConfig>();
            area->AreaName = "Area " + std::to_string(i);
            area->EnvironmentType = areas[i].Environment;
            area->IsLimitByAreaProgress = areas[i].Gated;
            area->CompleteAreaIndexToUnlock = i > 0 ? static_cast<int>(i) - 1 : 0;
            for (int waves : areas[i].WavesPerLevel) {
                auto level = std::make_shared<AreaLevelConfig>();
                for (int w = 0; w < waves; ++w)
                    level->EnemiesWavesConfig.push_back(std::make_shared<EnemyWaveConfig>());
                area->AreaLevelsConfig.push_back(level);
            }
            Areas->GameAreasConfig.push_back(area);
        }
        Store = std::make_shared<SaveLoadSystem::SaveLoadSystemBinaryFIle>(Path);
        Store->Initialize();
        Save = std::make_unique<GameSaveDataHelper>(Areas);
        Save->Initialize(Store);
    }
    std::shared_ptr<GameAreaSaveData> Area(int index) const {
        return Save->GetThisGameArea_SaveData_ByIndex(index)->AreaSaveData;
    }
    // The save as the file holds it now (read by a second store).
    std::shared_ptr<SaveLoadSystem::SaveData> FromFile() const {
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader(Path);
        reader.Initialize();
        return reader.Data();
    }
    // The file's record of area `index`, or null.
    std::shared_ptr<GameAreaSaveData> AreaFromFile(int index) const {
        const auto data = FromFile();
        for (const auto& entry : data->OrvelleSaveData->GameAreaSaveData)
            if (entry && entry->AreaIndex == index) return entry->AreaSaveData;
        return nullptr;
    }
};

}  // namespace menutest
