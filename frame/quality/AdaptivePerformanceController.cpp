/*
 * Steps the graphics preset down when the measured frame rate falls too far below the target.
 * Initialize applies the preset nearest to the saved level and, with automatic quality on, starts
 * a routine that samples for a window, averages the samples, lets ChoseSettings judge them and
 * saves the level. Automatic checks only lower the quality; raising it takes a settings change.
 * Scene loads and ads pause the sampling through one shared flag. Construct must come before
 * Initialize.
 */
#include "frame/quality/AdaptivePerformanceController.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/QualityResolution.h"
#include "engine/render/QualitySettings.h"
#include "frame/save/ISaveLoadSystem.h"
#include "frame/scenes/SceneLoader.h"

namespace Nordvik::Perfomance {

void AdaptivePerformanceController::Construct(std::shared_ptr<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                              std::shared_ptr<SceneLoader> sceneLoader) {
    _saveLoadSystem = std::move(saveLoadSystem);
    _sceneLoader = std::move(sceneLoader);
}

void AdaptivePerformanceController::Initialize() {
    // Read once, before a preset changes the resolution, so the presets scale the starting size
    // and do not compound: from a width of 2000, a preset of 0.5 gives 1000 and a later one of 0.8
    // gives 1600, not 800.
    screenResolution = {eng::QualityResolution::Width(), eng::QualityResolution::Height()};

    if (_sceneLoader && !_subscribed) {
        _sceneLoader->OnLevelStartLoading +=
            eng::Delegate<>(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadStart);
        _sceneLoader->OnLevelLoaded +=
            eng::Delegate<>(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd);
        _subscribed = true;
    }

    lowQualityPreset.startPresetAction = [this] { SetLowSettings(); };
    mediumQualityPreset.startPresetAction = [this] { SetMediumSettings(); };
    highQualityPreset.startPresetAction = [this] { SetHighSettings(); };

    // The order matters: ChoseSettings takes the first entry below the current level, which is the
    // next step down only if the levels fall from high to low here.
    settings.push_back(&highQualityPreset);
    settings.push_back(&mediumQualityPreset);
    settings.push_back(&lowQualityPreset);

    auto& saved = *_saveLoadSystem->SettingsData();
    if (PresetSettings* start = NearestPreset(saved.QualitySettings); start && start->startPresetAction) {
        start->startPresetAction();
    }

    qualityLevelDebug = curGraphicPreset ? curGraphicPreset->qualityLevel : 0;
    autoQualityEnabled = saved.AutoQualitySettings;
    if (autoQualityEnabled) EnableAutoSettings();
}

// The strict comparison keeps the earlier entry on a tie: with levels 5, 3 and 1, a request for 4
// is equally far from 5 and 3 and gets 5. The result is null only when the list is empty.
AdaptivePerformanceController::PresetSettings* AdaptivePerformanceController::NearestPreset(int level) const {
    PresetSettings* best = nullptr;
    for (PresetSettings* preset : settings) {
        if (!best || std::abs(preset->qualityLevel - level) < std::abs(best->qualityLevel - level))
            best = preset;
    }
    return best;
}

void AdaptivePerformanceController::EnableAutoSettings() {
    // Ends an earlier run first, so that two samplers never add to the same sums.
    DisableAutoSettings();
    autoSettingsRoutine = StartRoutine(AutoSettingsCoroutine());
}

// Clears the sums so a half-finished window does not leak into the next run. The window index is
// kept, so checks resume with the window length they had reached.
void AdaptivePerformanceController::DisableAutoSettings() {
    recordFPS = 0.0f;
    recordFrame = 0;
    if (autoSettingsRoutine.IsRunning()) StopRoutine(autoSettingsRoutine);
    if (recordFPSRoutine.IsRunning()) StopRoutine(recordFPSRoutine);
    autoSettingsRoutine = {};
    recordFPSRoutine = {};
}

eng::Routine AdaptivePerformanceController::AutoSettingsCoroutine() {
    while (true) {
        recordFPSRoutine = StartRoutine(RecordFPSCoroutine());
        if (checkFPSPause.empty()) {
            eng::Log::Error(
                "[###] AdaptivePerformanceController: no frame-rate check windows set; checks stop");
            co_return;
        }
        // After the last window its length repeats: windows of 5, 10 and 20 give waits of 5, 10,
        // 20, 20 and so on.
        if (curCheckFPSIndex >= static_cast<int>(checkFPSPause.size())) {
            curCheckFPSIndex = static_cast<int>(checkFPSPause.size()) - 1;
        }
        co_yield eng::WaitForSeconds{static_cast<float>(checkFPSPause[curCheckFPSIndex])};

        if (recordFPSRoutine.IsRunning()) {
            StopRoutine(recordFPSRoutine);
            const bool sampled = recordFrame > 0;
            // A window without samples would average 0/0; keep the last average instead.
            if (sampled) avgFPS = recordFPS / static_cast<float>(recordFrame);
            recordFPS = 0.0f;
            recordFrame = 0;
            ++curCheckFPSIndex;
            if (sampled) {
                ChoseSettings();
            } else {
                eng::Log::Warning("[###] AdaptivePerformanceController: no frames sampled in this window");
                // With nothing to judge, the preset stays as it is, but its level is still written
                // to the settings.
                qualityLevelDebug = curGraphicPreset ? curGraphicPreset->qualityLevel : qualityLevelDebug;
                try {
                    _saveLoadSystem->SettingsData()->QualitySettings = qualityLevelDebug;
                    _saveLoadSystem->SaveSettings();
                } catch (const std::exception& e) {
                    eng::Log::Error(std::string("[###] AdaptivePerformanceController: settings not saved: ") +
                                    e.what());
                }
            }
        }
    }
}

eng::Routine AdaptivePerformanceController::RecordFPSCoroutine() {
    while (true) {
        // While paused, the routine idles from frame to frame without adding samples, so slow
        // frames during loads or ads do not drag the average down.
        if (isRecorded) {
            const float frame = eng::Time::UnscaledDeltaTime();
            if (frame > 0.0f) {
                // Adds up the rates of single frames, so the result is a mean of rates and not
                // frames divided by time: frames of 0.01 s and 0.04 s give (100 + 25) / 2 = 62.5,
                // not 40.
                recordFPS += 1.0f / frame;
                ++recordFrame;
                co_yield eng::WaitForSeconds{frame};
            } else {
                co_yield eng::WaitForNextFrame{};
            }
        } else {
            co_yield eng::WaitForNextFrame{};
        }
    }
}

void AdaptivePerformanceController::ChoseSettings() {
    const float rounded = std::nearbyint(avgFPS);  // halves to even under the default rounding mode
    const int t = targetFPS;
    // The average must be below the target and also miss it by more than the offset. With a target
    // of 60 and an offset of 5, an average of 56 changes nothing, while 54 steps down.
    if (std::isfinite(rounded) && rounded < static_cast<float>(t) &&
        std::fabs(static_cast<float>(t) - avgFPS) > static_cast<float>(setDownSettingsOffset) &&
        curGraphicPreset) {
        for (PresetSettings* preset : settings) {
            // Presets not marked for automatic change are passed over in favour of a lower one.
            // The break limits a window to one step, so the new preset is measured before another
            // follows.
            if (preset->qualityLevel < curGraphicPreset->qualityLevel && preset->isAutoChange) {
                if (preset->startPresetAction) preset->startPresetAction();
                OnQualityChangeEvent.Invoke(preset->qualityLevel);
                break;
            }
        }
    }

    // The preset's action has already updated curGraphicPreset through ApplyPreset, so this saves
    // the level now in force.
    qualityLevelDebug = curGraphicPreset ? curGraphicPreset->qualityLevel : qualityLevelDebug;
    try {
        _saveLoadSystem->SettingsData()->QualitySettings = qualityLevelDebug;
        _saveLoadSystem->SaveSettings();
    } catch (const std::exception& e) {
        // The checks go on; the next window tries the write again.
        eng::Log::Error(std::string("[###] AdaptivePerformanceController: settings not saved: ") + e.what());
    }
}

// Shared by the three setters. It records the preset as current, which later comparisons and saves
// rely on, so presets should be applied through here.
void AdaptivePerformanceController::ApplyPreset(PresetSettings& preset, int targetFrameRate,
                                                bool applyExpensiveChanges) {
    eng::Application::SetTargetFrameRate(targetFrameRate);
    eng::QualitySettings::SetQualityLevel(preset.qualityLevel, applyExpensiveChanges);
    SetScreenResolution(preset.screenResolutionPercent);
    curGraphicPreset = &preset;
    qualityLevelDebug = preset.qualityLevel;
}

void AdaptivePerformanceController::SetHighSettings() {
    ApplyPreset(highQualityPreset, eng::QualityResolution::RefreshRate(), true);
}

void AdaptivePerformanceController::SetMediumSettings() {
    ApplyPreset(mediumQualityPreset, eng::QualityResolution::RefreshRate(), false);
}

// Low asks for a fixed 60 frames per second, while medium and high follow the display's refresh
// rate.
void AdaptivePerformanceController::SetLowSettings() {
    ApplyPreset(lowQualityPreset, 60, false);
}

void AdaptivePerformanceController::SetScreenResolution(float screenResolutionPercent) {
    eng::QualityResolution::SetResolution(static_cast<int>(screenResolution.x * screenResolutionPercent),
                                          static_cast<int>(screenResolution.y * screenResolutionPercent),
                                          true);
}

// The argument decides whether to start or stop, but the flag is then read from the settings, so
// the new value must be stored there before this call.
void AdaptivePerformanceController::OnAutoQualitySettingsChanged(bool autoQualitySettingsEnabled) {
    if (autoQualitySettingsEnabled && !autoQualityEnabled) {
        EnableAutoSettings();
    } else if (!autoQualitySettingsEnabled && autoQualityEnabled) {
        DisableAutoSettings();
    }
    autoQualityEnabled = _saveLoadSystem->SettingsData()->AutoQualitySettings;
}

// The level comes from the settings and not from the argument, so it must be stored first. A
// request that lands on the current preset does nothing, which avoids setting the resolution
// again.
void AdaptivePerformanceController::OnQualityLevelSettingsChanged(int /*qualityLevel*/) {
    PresetSettings* preset = NearestPreset(_saveLoadSystem->SettingsData()->QualitySettings);
    if (preset && (!curGraphicPreset || preset->qualityLevel != curGraphicPreset->qualityLevel) &&
        preset->startPresetAction) {
        preset->startPresetAction();
    }
}

// Pausing leaves the sums alone, so samples taken before and after a pause count towards the same
// window.
void AdaptivePerformanceController::SceneLoader_OnLocationLoadStart() {
    isRecorded = false;
}
void AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd() {
    isRecorded = true;
}
void AdaptivePerformanceController::AdController_OnInterstitialStart() {
    isRecorded = false;
}
void AdaptivePerformanceController::AdController_OnRewardedStart() {
    isRecorded = false;
}
void AdaptivePerformanceController::AdController_OnInterstitialEnd() {
    isRecorded = true;
}
void AdaptivePerformanceController::AdController_OnRewardedEnd() {
    isRecorded = true;
}

// The delegates point at this object, so they have to be removed before it goes away, or the
// loader would call into a destroyed component.
void AdaptivePerformanceController::OnDestroy() {
    if (_sceneLoader && _subscribed) {
        _sceneLoader->OnLevelStartLoading -=
            eng::Delegate<>(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadStart);
        _sceneLoader->OnLevelLoaded -=
            eng::Delegate<>(this, &AdaptivePerformanceController::SceneLoader_OnLocationLoadEnd);
        _subscribed = false;
    }
}

}  // namespace Nordvik::Perfomance
