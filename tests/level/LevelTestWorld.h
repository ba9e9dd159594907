/*
 * Builds a small level out of fakes so that tests can drive it step by step. LevelWorld owns the
 * fakes and the level's data, and Start() hands them to a real GameSceneController. The fakes
 * write into one shared journal, which lets a test check the order of calls across different
 * parts. Pop-up tasks stay pending until the test answers them with a Close call, and waves end
 * when the test calls FinishWave().
 */
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/areas/AreaLevelConfig.h"
#include "combat/areas/EnemyWaveConfig.h"
#include "combat/areas/GameAreaConfig.h"
#include "combat/heroes/HeroDataConfig.h"
#include "combat/heroes/HeroDataConfigCollection.h"
#include "combat/waves/EnemyWavesController.h"
#include "combat/waves/IWavesProgressorWidget.h"
#include "combat/wheels/FortuneWheelConfig.h"
#include "combat/wheels/FortuneWheelRewardConfig.h"
#include "combat/wheels/GameAreaFortuneWheelsConfig.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/LogCapture.h"
#include "engine/io/Preferences.h"
#include "frame/save/GameAreaSaveData.h"
#include "level/GameSceneController.h"
#include "level/GameSceneTransferingData.h"
#include "level/PauseController.h"
#include "level/parts/ILevelEnding.h"
#include "level/parts/ILevelHero.h"
#include "level/parts/ILevelScreens.h"
#include "services/publisher/VorlandSDK.h"
#include "services/rateus/RatePopupController.h"
#include "support/UiTestApp.h"

namespace leveltest {

// Everything the level asked of its parts, in order ("Cards", "Wheel", "LastChance", "Settings", "RateUs",
// "Win", "Lose", "Wave 0", ...).
using Journal = std::vector<std::string>;

// Stands in for the hero: it notes blocking and abilities in public fields instead of acting on
// them, and answers with values that a test can change at any moment.
class FakeHero : public ILevelHero {
public:
    explicit FakeHero(Journal& journal) : _journal(journal) {}

    void Initialize(const std::shared_ptr<HeroDataConfig>&,
                    const std::shared_ptr<TalentsXP_ConfigsContainer>&, ILevelAbilityTarget*,
                    const std::vector<AbilityInPocketData>& abilities) override {
        // The starting abilities replace the list; later ones are appended to it.
        Abilities = abilities;
    }
    eng::Event<>& OnLevelLost() override { return LevelLost; }
    // A plain flag and not a counter: after two blocks a single unblock frees the hero.
    void BlockController() override { Blocked = true; }
    void UnblockController() override { Blocked = false; }
    void StartShootingLogic() override {}
    bool CanGiveFreeAbility() const override { return FreeAbility; }
    std::vector<AbilityInPocketData> PlayerAbilities() const override { return Abilities; }
    // Keeps both views of the claims: the batches {a, b} and {c} add three abilities to Abilities
    // and two entries to Applied, so a test can tell one big claim from several small ones.
    void ApplyNewPlayerAbility(const std::vector<AbilityInPocketData>& abilities, bool) override {
        for (const auto& ability : abilities) Abilities.push_back(ability);
        Applied.push_back(abilities);
    }
    void TryToApplyHealAbility() override {}
    void ReviewPLayer() override { _journal.push_back("Revived"); }
    void IncreasePlayerSpeed() override {}
    float GetMultiplyer_WallClimbTime() const override { return ClimbTimeMultiplyer; }
    // Both income factors are 1, so they don't change the amounts set in the wave configs.
    float GetMultiplyer_Coins() const override { return 1.0f; }
    float GetMultiplyer_TalentsXP() const override { return 1.0f; }
    eng::Transform* PlayerTransform() const override { return Body; }

    eng::Event<> LevelLost;
    bool Blocked = false;
    bool FreeAbility = false;
    float ClimbTimeMultiplyer = 1.0f;
    // Null until a test sets it, and not owned: the object behind it has to live as long as the
    // hero is asked for its position.
    eng::Transform* Body = nullptr;
    std::vector<AbilityInPocketData> Abilities;
    std::vector<std::vector<AbilityInPocketData>> Applied;

private:
    Journal& _journal;
};

// Each pop-up stays open until the test closes it with its result.
class FakeScreens : public ILevelScreens {
public:
    explicit FakeScreens(Journal& journal) : _journal(journal) {}

    eng::Task<std::vector<AbilityInPocketData>> ShowCardsSelection(int level, bool fromSuperTalent,
                                                                   const std::vector<AbilityInPocketData>&,
                                                                   CardsClaims) override {
        _journal.push_back(fromSuperTalent ? "SuperCards" : "Cards");
        CardLevels.push_back(level);
        // The request is already in the journal and in CardLevels when this throws, so a failed
        // showing still counts as asked for, but no pop-up is left open.
        if (ThrowOnCards) throw std::runtime_error("cards template missing");
        // Every showing gets its own source, so several pop-ups of one kind can be open at once
        // and be answered one by one.
        Cards.emplace_back();
        return Cards.back().GetTask();
    }
    std::optional<eng::Task<>> TryToShowFortuneWheel(
        const std::shared_ptr<FortuneWheelConfig>&, const std::vector<AbilityInPocketData>&,
        std::function<void(const UniversalFortuneWheelReward&)> onReward, std::function<void()>) override {
        // A refused wheel leaves no trace: no journal entry, no open pop-up, and the caller gets
        // no task to wait for.
        if (!WheelCanStart) return std::nullopt;
        _journal.push_back("Wheel");
        // The test hands out the reward itself by calling this before it closes the wheel. The
        // next wheel replaces it.
        OnReward = std::move(onReward);
        Wheels.emplace_back();
        return Wheels.back().GetTask();
    }
    eng::Task<bool> ShowLastChance() override {
        _journal.push_back("LastChance");
        LastChances.emplace_back();
        return LastChances.back().GetTask();
    }
    eng::Task<bool> ShowSettings(const std::vector<AbilityInPocketData>&,
                                 const AbilitiesTreesConfig*) override {
        _journal.push_back("Settings");
        Settings.emplace_back();
        return Settings.back().GetTask();
    }
    eng::Task<> ShowRateUs() override {
        _journal.push_back("RateUs");
        RateUs.emplace_back();
        return RateUs.back().GetTask();
    }

    // Closes the oldest open pop-up of one kind.
    void CloseCards(std::vector<AbilityInPocketData> claimed = {}) {
        // With no argument the pop-up closes with nothing claimed.
        Pop(Cards).TrySetResult(std::move(claimed));
    }
    void CloseWheel() { Pop(Wheels).TrySetResult(); }
    void CloseLastChance(bool revived) { Pop(LastChances).TrySetResult(revived); }
    void CloseSettings(bool quit) { Pop(Settings).TrySetResult(quit); }
    void CloseRateUs() { Pop(RateUs).TrySetResult(); }

    bool WheelCanStart = true;
    bool ThrowOnCards = false;
    // One entry for each request, in order; closing a pop-up doesn't remove its entry.
    std::vector<int> CardLevels;
    std::function<void(const UniversalFortuneWheelReward&)> OnReward;
    // The sources of the pop-ups still open, oldest first. An empty queue means that none of this
    // kind waits for an answer.
    std::deque<eng::TaskCompletionSource<std::vector<AbilityInPocketData>>> Cards;
    std::deque<eng::TaskCompletionSource<>> Wheels;
    std::deque<eng::TaskCompletionSource<bool>> LastChances;
    std::deque<eng::TaskCompletionSource<bool>> Settings;
    std::deque<eng::TaskCompletionSource<>> RateUs;

private:
    template <typename T>
    static T Pop(std::deque<T>& open) {
        // Taking the front of an empty deque is undefined, so a test that closes a pop-up which
        // was never opened gets an exception with a clear text.
        if (open.empty()) throw std::logic_error("no such pop-up is open");
        // The source is taken out before the caller sets its result. Code that wakes on the result
        // may open the next pop-up of the same kind, and then finds a queue without the answered
        // one.
        T first = open.front();
        open.pop_front();
        return first;
    }
    Journal& _journal;
};

// The endings show their screen and never come back (the menu opens over them).
class FakeEnding : public ILevelEnding {
public:
    explicit FakeEnding(Journal& journal) : _journal(journal) {}
    eng::Task<> HandleLevelWinTask(GameSceneController& level) override {
        _journal.push_back("Win");
        // Thrown after the journal entry but before the wave is read, so a failed win shows "Win"
        // in the journal and leaves WaveAtEnd unchanged.
        if (ThrowOnWin) throw std::runtime_error("win screen missing");
        WaveAtEnd = level.CurrentWaveNumber();
        return Screen.GetTask();
    }
    eng::Task<> LaunchLevelLoseTask(GameSceneController& level) override {
        _journal.push_back("Lose");
        WaveAtEnd = level.CurrentWaveNumber();
        // Read at the moment the level asks for the ending, as the level may move on later.
        LoseIncomeAtEnd = level.CurrentWaveLoseIncome();
        return Screen.GetTask();
    }
    bool ThrowOnWin = false;
    // Stays -1 as long as no ending has got far enough to read the wave.
    int WaveAtEnd = -1;
    // Filled by the losing end alone; after a win it is still null.
    std::shared_ptr<LevelIncomeResultData> LoseIncomeAtEnd;
    // Both endings hand out the task of this one source. The fake never completes it, so whoever
    // awaits it stays suspended.
    eng::TaskCompletionSource<> Screen;

private:
    Journal& _journal;
};

// Notes the start of the gameplay in the journal, where its place among the waves and pop-ups can
// be checked.
class FakeTutorial : public IGameplayTutorial {
public:
    explicit FakeTutorial(Journal& journal) : _journal(journal) {}
    void OnGameplayStarted() override { _journal.push_back("Tutorial"); }

private:
    Journal& _journal;
};

// Records the waves the level launches.
class WavesJournal : public IWavesProgressorWidget {
public:
    explicit WavesJournal(Journal& journal) : _journal(journal) {}
    void Initialize(int) override {}
    // The call that marks a wave as active on the display is taken as the sign of its launch; the
    // index is written as it comes, so the first wave reads "Wave 0".
    void SetActiveWaveWidget(int, int waveIndex) override {
        _journal.push_back("Wave " + std::to_string(waveIndex));
    }
    void UpdateWaveWidgetProgress(const WaveProgressStatus&) override {}

private:
    Journal& _journal;
};

// The level is an index, so the default 0 means the first level of the ability.
inline AbilityInPocketData Card(AbilityCardType type, int level = 0) {
    AbilityInPocketData card;
    card.AbilityType = type;
    card.AbilityLevelIndex = level;
    return card;
}

// A level of `wheelWaves.size()` waves (true: the wave ends with a wheel) in an area with `wheels` valid
// wheels; the rating prompt may be shown unless `rateUsShown`.
struct LevelWorld {
    // The order of the members matters, because they are built from top to bottom and destroyed
    // from bottom to top. The journal comes before the fakes that keep a reference to it, and the
    // level comes last so that it goes first, while the parts it uses still exist.
    uitest::UiTestApp App;
    Journal Log;
    std::shared_ptr<FakeHero> Hero = std::make_shared<FakeHero>(Log);
    std::shared_ptr<FakeScreens> Screens = std::make_shared<FakeScreens>(Log);
    std::shared_ptr<FakeEnding> Ending = std::make_shared<FakeEnding>(Log);
    std::shared_ptr<FakeTutorial> Tutorial = std::make_shared<FakeTutorial>(Log);
    // The waves controller gets the plain address of this member, so it is declared before the
    // controller.
    WavesJournal WaveDisplay{Log};
    std::shared_ptr<EnemyWavesController> Waves =
        std::make_shared<EnemyWavesController>(&WaveDisplay, nullptr);
    // Works on the same hero and waves as the level, so a pause made by the level can be read from
    // Hero->Blocked.
    std::shared_ptr<PauseController> Pause = std::make_shared<PauseController>(Hero, Waves);
    std::shared_ptr<GameSceneTransferingData> Data = std::make_shared<GameSceneTransferingData>();
    std::shared_ptr<HeroDataConfigCollection> Heroes = std::make_shared<HeroDataConfigCollection>();
    // Null until Start() is called.
    std::unique_ptr<GameSceneController> Level;

    // Fills in the data but starts nothing, so a test can still change the fakes, the configs or
    // the save data before Start(). For example, {false, true} gives two waves of which only the
    // second ends with a wheel.
    explicit LevelWorld(std::vector<bool> wheelWaves, int wheels = 5, bool rateUsShown = false) {
        Vorland::SabelSDK::VorlandSDK::CreateMainObject();  // the analytics the level reports to
        // Written in both cases, also as 0: preferences are static, and a value stored by an
        // earlier world would otherwise decide whether the prompt may appear.
        eng::Preferences::SetInt(Nordvik::Features::RatePopup::RatePopupController::RatePopupShownKey,
                                 rateUsShown ? 1 : 0);
        Data->AreaIndex = 0;
        Data->AreaLevelIndex = 0;
        Data->ThisAreaConfig = std::make_shared<GameAreaConfig>();
        for (int i = 0; i < wheels; ++i) {
            auto wheel = std::make_shared<FortuneWheelConfig>();
            wheel->FortuneWheelRewardConfig.push_back(std::make_shared<FortuneWheelRewardConfig>());
            Data->ThisAreaConfig->FortuneWheelsConfig->FortuneWheelsCollection.push_back(wheel);
        }
        Data->ThisAreaSaveData = std::make_shared<GameAreaSaveData>();
        Data->CurrentLevelConfig = std::make_shared<AreaLevelConfig>();
        int index = 0;
        for (bool wheel : wheelWaves) {
            auto wave = std::make_shared<EnemyWaveConfig>();
            wave->LaunchFortuneWheel = wheel;
            // Three waves win 10, 20 and 30 coins and lose 1, 2 and 3. The amounts differ by wave
            // and by outcome, so a sum shows what was counted: two waves won and the third lost
            // give 10 + 20 + 3 = 33.
            wave->WaveWinIncome->CoinsIncome = 10 * (index + 1);
            wave->WaveLoseIncome->CoinsIncome = index + 1;
            Data->CurrentLevelConfig->EnemiesWavesConfig.push_back(wave);
            ++index;
        }
        auto hero = std::make_shared<HeroDataConfig>();
        hero->DefaultAbilityData->AbilityType = AbilityCardType::IncreasePlayerDamage;
        Heroes->AvailableHeroes.push_back(hero);
    }

    // Set up the fakes before this call if Initialize() should already see the change. The
    // reference stays valid as long as the world lives and Start() isn't called again, since a
    // second call replaces the level.
    GameSceneController& Start() {
        GameSceneController::Dependencies parts;
        parts.PlayerController = Hero;
        parts.EnemyWavesController = Waves;
        parts.PauseController = Pause;
        parts.HeroDataConfigCollection = Heroes;
        parts.Screens = Screens;
        parts.Ending = Ending;
        parts.Tutorial = Tutorial;
        parts.DataService = Data;
        // Only the bundle is moved away; the world keeps its own shared pointers, so the test goes
        // on driving the same fakes that the level uses.
        Level = std::make_unique<GameSceneController>(std::move(parts));
        Level->Initialize();
        return *Level;
    }

    // The current wave's last counted unit died.
    void FinishWave() { Waves->OnWaveFinished.Invoke(); }
};

// Counts the entries of every log type that contain the text somewhere. An entry that holds it
// twice counts once.
inline int CountLines(const eng::LogCapture& capture, const std::string& text) {
    int count = 0;
    for (const auto& entry : capture.Entries())
        if (entry.Message.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace leveltest
