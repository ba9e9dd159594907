/*
 * Builds the tree in two stages and then answers taps on it. Rows are first made under the staging
 * parent, and a task moves them into the scroll a few frames later, stacks them and gives them
 * their statuses. From then on a refresh pushes statuses to the rows and raises the indicator
 * event from the result. A tap on a row opens a pop-up route, and the held route blocks further
 * ones until its closing callback or hiding the tab releases it.
 */
#include "menu/talents/TalentsLevelsAreaController.h"

#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/save/GameSaveDataHelper.h"

void TalentsLevelsAreaController::Initialize(int backgroundCanvasesHelperOrder,
                                             std::shared_ptr<TalentsXP_ConfigsContainer> configsContainer,
                                             std::shared_ptr<TalentIconsConfig> talentIconsConfig) {
    _backgroundCanvasesHelperOrder = backgroundCanvasesHelperOrder;
    _configsContainer = std::move(configsContainer);
    _talentIconsConfig = std::move(talentIconsConfig);
    if (GameSaveDataHelper::Instance != nullptr) {
        // Read once per Initialize; the rows' locked state is worked out from this value when they
        // are made.
        _playerTalentsLevel = GameSaveDataHelper::Instance->GetPlayerTalentsXPSaveData()->TalentsXP_Level;
    }
    SpawnAllLevelsWidgets_Async();
}

void TalentsLevelsAreaController::SpawnAllLevelsWidgets_Async() {
    // Cleared first so currency updates skip the indicator check while the rows are being
    // replaced.
    _treeReady = false;
    if (_parentScroll) {
        // Goes from the last child down, so removing one does not shift the indices still to be
        // visited.
        for (std::size_t i = _parentScroll->ChildCount(); i-- > 0;) {
            eng::GameObject& child = _parentScroll->GetChild(i)->GetGameObject();
            child.SetActive(false);
            eng::Destroy(&child);
        }
    }
    _levelWidgets.clear();
    // Sizes come from the layout: a screen built this frame has not had its first layout yet.
    eng::Canvas::ForceUpdateCanvases();
    const float width = _scrollRect ? _scrollRect->GetSize().x : UIBuildSizeConfigs::ASPECT_SCREEN_WIDTH;
    const UIBuildSizeConfigs sizes = UIBuildSizeConfigs::ForWidth(width);
    if (_configsContainer) {
        // The top bar's rank lookup normally builds the cache first; a tree made without it would be empty.
        if (_configsContainer->LevelNumber_to_xpLevelConfig().empty()) _configsContainer->BuildLevelsCache();
        const auto& cache = _configsContainer->LevelNumber_to_xpLevelConfig();
        // The keys are in ascending order, so rows are made from the lowest rank up, and the last
        // key marks the row that gets no connection above it.
        const int lastKey = cache.empty() ? -1 : cache.rbegin()->first;
        for (const auto& [index, config] : cache)
            CreateTalentLevelWidget(index, config, index == lastKey, sizes);
    }
    DelayParentAllWidgets(sizes.ScreenWidth).Forget();
}

void TalentsLevelsAreaController::CreateTalentLevelWidget(
    int index, const std::shared_ptr<TalentsXP_LevelConfig>& config, bool isLast,
    const UIBuildSizeConfigs& sizes) {
    if (!_talentsLevelWidgetTemplate || !_stagingParent || GameSaveDataHelper::Instance == nullptr) return;
    auto record = GameSaveDataHelper::Instance->GetSaveDataForTalentLevel(index);
    const float T = sizes.TargetTalentWidgetSize.y;
    const float P = sizes.Padding_Bottom;
    const std::size_t talents = config ? config->AvailableTalents.size() : 0;
    // One padding below the column and one above each talent: with T = 100, P = 20 and three
    // talents, 20 + 3 * 120 = 380. A rank without talents is just P high.
    const glm::vec2 rowSize{sizes.ScreenWidth, P + static_cast<float>(talents) * (T + P)};
    TalentsLevelWidget* row = _talentsLevelWidgetTemplate(*_stagingParent);
    // A rank is locked when its index is above the player's level: at level 2, ranks 0 to 2 are
    // open and 3 is locked.
    row->Initialize(_backgroundCanvasesHelperOrder, isLast, record, _playerTalentsLevel < index,
                    _talentIconsConfig, index, config, rowSize, sizes);
    row->LaunchTalent_Purchase.RemoveAllListeners();
    row->LaunchTalent_Display.RemoveAllListeners();
    row->LaunchTalent_Purchase_Super.RemoveAllListeners();
    row->LaunchTalent_Display_Super.RemoveAllListeners();
    // The listeners hold this reference instead of the raw pointer, so the row is looked up at the
    // moment of the tap.
    eng::Ref<TalentsLevelWidget> rowRef(row);
    row->LaunchTalent_Purchase.AddListener(*this, [this, rowRef](TalentWidget* widget) {
        DetectPurchaseOfTalent(widget, rowRef.Get(), PurchasePopUpState::Purchase);
    });
    row->LaunchTalent_Display.AddListener(*this, [this, rowRef](TalentWidget* widget) {
        DetectPurchaseOfTalent(widget, rowRef.Get(), PurchasePopUpState::Display);
    });
    row->LaunchTalent_Purchase_Super.AddListener(*this, [this, rowRef](SuperTalentWidget* widget) {
        DetectPurchaseOfSuperTalent(widget, rowRef.Get(), PurchasePopUpState::Purchase);
    });
    row->LaunchTalent_Display_Super.AddListener(*this, [this, rowRef](SuperTalentWidget* widget) {
        DetectPurchaseOfSuperTalent(widget, rowRef.Get(), PurchasePopUpState::Display);
    });
    _levelWidgets.emplace_back(row);
}

eng::Task<> TalentsLevelsAreaController::DelayParentAllWidgets(float screenWidth) {
    eng::Ref<TalentsLevelsAreaController> self(this);
    // The rows make their connections one frame after Initialize. Waiting longer than that lets
    // the refresh at the end find them and fill them.
    for (int frame = 0; frame < FRAMES_BEFORE_PARENTING; ++frame) {
        co_await eng::Yield();
        if (!self) co_return;
    }
    // Rank 0 sits at the bottom and the ranks climb from it, as the talents in a row do; the terminator
    // leaves room above the last rank.
    float y = 0.0f;
    for (const auto& row : _levelWidgets) {
        if (!row) continue;
        if (_parentScroll) row->GetTransform().SetParent(_parentScroll.Get(), false);
        row->GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (row->_thisWidgetRect) {
            eng::RectTransform& rect = *row->_thisWidgetRect;
            // Anchored and pivoted at the bottom centre, so y is a row's lower edge. Rows 380 and
            // 260 high sit at 0 and 380, the terminator at 640, and the content becomes 640 + 400
            // = 1040 high.
            rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            rect.SetPivot({0.5f, 0.0f});
            rect.SetAnchoredPosition({0.0f, y});
            y += rect.GetSizeDelta().y;
        }
    }
    if (_terminator && _parentScroll) {
        eng::RectTransform* terminator = _terminator(*_parentScroll);
        terminator->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        terminator->SetPivot({0.5f, 0.0f});
        terminator->SetSizeDelta({screenWidth, TERMINATOR_HEIGHT});
        terminator->SetAnchoredPosition({0.0f, y});
        y += TERMINATOR_HEIGHT;
    }
    if (_parentScroll) _parentScroll->SetSizeDelta({_parentScroll->GetSizeDelta().x, y});
    // Set before the refresh, so a listener to the indicator event already sees the tree as ready.
    _treeReady = true;
    RefreshTalentWidgetsStatuses(false, true);
}

void TalentsLevelsAreaController::RefreshTalentWidgetsStatuses(bool animated, bool isInitialization) {
    for (std::size_t i = 0; i < _levelWidgets.size(); ++i) {
        if (!_levelWidgets[i]) continue;
        // The lowest row has nothing to wait for. A row above another needs that one's regular
        // talents bought, its super talent not included: 2 of 3 bought there holds this row's next
        // talent back.
        bool lastCompleted = true;
        if (i > 0 && _levelWidgets[i - 1]) {
            const TalentsLevelWidget& below = *_levelWidgets[i - 1];
            const int bought = below.SaveData() ? below.SaveData()->AmountOfTalentsPurchased : 0;
            const std::size_t talents =
                below.TalentsXP_LevelConfig() ? below.TalentsXP_LevelConfig()->AvailableTalents.size() : 0;
            lastCompleted = bought >= static_cast<int>(talents);
        }
        _levelWidgets[i]->UpdateTalentsWidgetsStatus(lastCompleted, animated, isInitialization);
    }
    // Comes after the loop, since the answer is taken from the widgets just updated.
    CheckIndicatorAvailable();
}

bool TalentsLevelsAreaController::CanPurchaseAny() const {
    for (const auto& row : _levelWidgets)
        if (row && row->CanPurchaseAny()) return true;
    return false;
}

void TalentsLevelsAreaController::CheckIndicatorAvailable() {
    OnIndicatorAvailabilityChanged.Invoke(CanPurchaseAny());
}

bool TalentsLevelsAreaController::StartRoute() {
    if (_route) {
        eng::Log::Warning("Warning! Try to start purchase talent route which is already started");
        return false;
    }
    _route = std::make_shared<PurchaseTalentPopUpRoute>();
    return true;
}

void TalentsLevelsAreaController::DetectPurchaseOfTalent(TalentWidget* widget,
                                                         TalentsLevelWidget* levelWidget,
                                                         PurchasePopUpState state) {
    // StartRoute comes last in the test because it fills the route slot: run earlier, a tap with
    // no config would leave an unused route there and block the following ones.
    if (widget == nullptr || !widget->ThisTalentConfig() || !StartRoute()) return;
    const TalentIconsConfig fallback;
    _route->Initialize(this, levelWidget, _purchaseTalentPopUp.Get(), state, *widget->ThisTalentConfig(),
                       _talentIconsConfig ? *_talentIconsConfig : fallback);
    // The callback may come after this component is gone, so it checks its reference before
    // releasing the slot.
    _route->LaunchPopUp([self = eng::Ref<TalentsLevelsAreaController>(this)] {
        if (self) self->KillActivePopUpRoute();
    });
}

void TalentsLevelsAreaController::DetectPurchaseOfSuperTalent(SuperTalentWidget* widget,
                                                              TalentsLevelWidget* levelWidget,
                                                              PurchasePopUpState state) {
    // The same guard order as for a regular talent, for the same reason.
    if (widget == nullptr || !widget->ThisTalentConfig() || !StartRoute()) return;
    const TalentIconsConfig fallback;
    _route->Initialize_SuperTalent(this, levelWidget, _purchaseTalentPopUp.Get(), state,
                                   *widget->ThisTalentConfig(),
                                   _talentIconsConfig ? *_talentIconsConfig : fallback);
    _route->LaunchPopUp([self = eng::Ref<TalentsLevelsAreaController>(this)] {
        if (self) self->KillActivePopUpRoute();
    });
}

// Empties the slot, which lets the next tap open a pop-up.
void TalentsLevelsAreaController::KillActivePopUpRoute() {
    _route = nullptr;
}

// An open route is told to abort before it is dropped; merely releasing it would skip that step.
void TalentsLevelsAreaController::ForceHideTabContent() {
    if (_route) _route->ForceAbortRoute();
    _route = nullptr;
}
