#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/event/Action.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}
class SceneLoader;

namespace Nordvik::Perfomance {

// Picks the graphics preset at start-up and, while automatic quality is on, steps it down when the
// measured frame rate stays well below the target. It never steps up.
class AdaptivePerformanceController : public eng::Component {
public:
    struct PresetSettings {
        bool isAutoChange = true;
        int qualityLevel = 0;
        float screenResolutionPercent = 1.0f;
        std::function<void()> startPresetAction;
    };

    float avgFPS = 0.0f;
    int qualityLevelDebug = 0;
    int targetFPS = 60;
    int setDownSettingsOffset = 15;
    PresetSettings highQualityPreset{true, 2, 1.0f, {}};
    PresetSettings mediumQualityPreset{true, 1, 0.85f, {}};
    PresetSettings lowQualityPreset{true, 0, 0.7f, {}};
    std::vector<int> checkFPSPause{10, 20, 60};
    std::vector<PresetSettings*> settings;
    bool isRecorded = true;
    int curCheckFPSIndex = 0;
    float recordFPS = 0.0f;
    int recordFrame = 0;
    bool autoQualityEnabled = false;
    glm::ivec2 screenResolution{0, 0};
    PresetSettings* curGraphicPreset = nullptr;
    eng::RoutineHandle autoSettingsRoutine;
    eng::RoutineHandle recordFPSRoutine;

    // Raised with the new quality level after a step down.
    static inline eng::Action<int> OnQualityChangeEvent;

    void Construct(std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   std::shared_ptr<SceneLoader> sceneLoader);
    void Initialize();
    void EnableAutoSettings();
    void DisableAutoSettings();
    void ChoseSettings();
    void SetHighSettings();
    void SetMediumSettings();
    void SetLowSettings();
    void SetScreenResolution(float screenResolutionPercent);
    void OnAutoQualitySettingsChanged(bool autoQualitySettingsEnabled);
    void OnQualityLevelSettingsChanged(int qualityLevel);
    void SceneLoader_OnLocationLoadStart();
    void SceneLoader_OnLocationLoadEnd();
    void AdController_OnInterstitialStart();
    void AdController_OnRewardedStart();
    void AdController_OnInterstitialEnd();
    void AdController_OnRewardedEnd();

    // The preset whose level is nearest to `level`; the earlier one wins a tie.
    PresetSettings* NearestPreset(int level) const;

    void OnDestroy() override;

private:
    eng::Routine AutoSettingsCoroutine();
    eng::Routine RecordFPSCoroutine();
    void ApplyPreset(PresetSettings& preset, int targetFrameRate, bool applyExpensiveChanges);

    std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    std::shared_ptr<SceneLoader> _sceneLoader;
    bool _subscribed = false;
};

}  // namespace Nordvik::Perfomance
