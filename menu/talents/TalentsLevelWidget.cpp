/*
 * Builds one rank's row, lays it out and keeps its statuses. Initialize makes the talent widgets
 * and forwards their taps to the row's own events, then leaves placement to a task that resumes a
 * frame later. That task also makes the connections, so a status update made before it has run
 * fills none of them. Status updates read the shared save record afresh, give the widgets their
 * statuses and fill the connections reached.
 */
#include "menu/talents/TalentsLevelWidget.h"

#include <string>

#include "combat/talents/TalentIconsConfig.h"
#include "engine/async/TaskWaits.h"
#include "engine/core/GameObject.h"

void TalentsLevelWidget::Initialize(int backgroundOrder, bool isLastTalentLevelWidget,
                                    std::shared_ptr<TalentLevelPurchasedTalentsData> saveData,
                                    bool isLevelLocked, const std::shared_ptr<TalentIconsConfig>& icons,
                                    int configIndex, std::shared_ptr<::TalentsXP_LevelConfig> config,
                                    glm::vec2 rowSize, const UIBuildSizeConfigs& sizes) {
    _isLevelLocked = isLevelLocked;
    _isLastTalentLevelWidget = isLastTalentLevelWidget;
    _saveData = std::move(saveData);
    _talentLevelConfig = std::move(config);
    _thisConfigIndex = configIndex;
    // Plain names by rank and place, as the labels read, so a tap script or a test can find them.
    GetGameObject().SetName("Rank" + std::to_string(configIndex + 1));
    if (_levelWidgetRect) {
        _levelWidgetRect->Initialize(isLevelLocked, configIndex, sizes.TargetLevelWidgetSize);
        if (_levelWidgetPlace) {
            _levelWidgetRect->GetTransform().SetParent(_levelWidgetPlace.Get(), false);
            if (_levelWidgetRect->_thisRect) _levelWidgetRect->_thisRect->SetAnchoredPosition({0, 0});
        }
    }
    if (_backgroundImageCanvas) _backgroundImageCanvas->SortingOrder = backgroundOrder;
    if (_thisWidgetRect) _thisWidgetRect->SetSizeDelta(rowSize);
    if (_backgroundImage) _backgroundImage->SetColor(isLevelLocked ? _lockedColor : _activeColor);

    // Used when no icon set was given; a named local, so the reference below stays valid to the
    // end of this method.
    const TalentIconsConfig fallbackIcons;
    const TalentIconsConfig& iconSet = icons ? *icons : fallbackIcons;
    _talentWidgets.clear();
    _superTalentWidget = nullptr;
    eng::Transform& row = GetTransform();
    if (_talentLevelConfig && _talentWidgetTemplate) {
        for (const auto& talent : _talentLevelConfig->AvailableTalents) {
            TalentWidget* widget = _talentWidgetTemplate(row);
            widget->GetGameObject().SetName("Talent" + std::to_string(_talentWidgets.size() + 1));
            widget->Initialize(talent, iconSet, sizes.TargetTalentWidgetSize);
            _talentWidgets.emplace_back(widget);
            // Drops whatever the template function attached, so one tap is forwarded once.
            widget->TriggerPurchaseTalent.RemoveAllListeners();
            widget->TriggerDisplayTalent.RemoveAllListeners();
            widget->TriggerPurchaseTalent.AddListener(
                eng::Delegate<TalentWidget*>(this, &TalentsLevelWidget::TriggerPurchaseOfTalent));
            widget->TriggerDisplayTalent.AddListener(
                eng::Delegate<TalentWidget*>(this, &TalentsLevelWidget::TriggerDusplayOfTalent));
        }
    }
    // A super talent of type None counts as absent: no widget and, later, no connection to it.
    if (_talentLevelConfig && _talentLevelConfig->SuperTalent &&
        _talentLevelConfig->SuperTalent->SuperTalentType != SuperTalentType::None &&
        _superTalentWidgetTemplate) {
        SuperTalentWidget* widget = _superTalentWidgetTemplate(row);
        widget->Initialize(_talentLevelConfig->SuperTalent, iconSet, sizes.TargetTalentWidgetSize);
        _superTalentWidget = widget;
        widget->TriggerPurchaseTalent.RemoveAllListeners();
        widget->TriggerDisplayTalent.RemoveAllListeners();
        widget->TriggerPurchaseTalent.AddListener(
            eng::Delegate<SuperTalentWidget*>(this, &TalentsLevelWidget::TriggerPurchaseOfTalent_Super));
        widget->TriggerDisplayTalent.AddListener(
            eng::Delegate<SuperTalentWidget*>(this, &TalentsLevelWidget::TriggerDusplayOfTalent_Super));
    }
    // Not awaited, and handed plain numbers because sizes is only borrowed for this call. The
    // talent's width serves as the step of the column while the row's height comes from the
    // caller, so both must rest on the same talent size.
    DelayRepositionOfTallentsWidgets_AndConnectionsCreating(
        sizes.HorizontalPositionOffset, sizes.Padding_Bottom, sizes.TargetTalentWidgetSize.x, rowSize)
        .Forget();
}

eng::Task<> TalentsLevelWidget::DelayRepositionOfTallentsWidgets_AndConnectionsCreating(
    float horizontalOffset, float padding, float talentSize, glm::vec2 rowSize) {
    // The row may be destroyed during the wait; the reference then tests false and the layout is
    // skipped.
    eng::Ref<TalentsLevelWidget> self(this);
    co_await eng::Yield();
    if (!self) co_return;
    RepositionTallentsWidgets_AndCreateConnections(horizontalOffset, padding, talentSize, rowSize);
}

// The places start one padding above the row's bottom edge and climb by talent plus padding. With
// T = 100, P = 20 and three talents in a row 380 high, the centres sit at -120, 0 and 120, which
// leaves 20 free at the top as well.
void TalentsLevelWidget::RepositionTallentsWidgets_AndCreateConnections(float horizontalOffset, float padding,
                                                                        float talentSize, glm::vec2 rowSize) {
    const float H = horizontalOffset;
    const float P = padding;
    const float T = talentSize;
    const float h = rowSize.y;
    _connectionsData.clear();
    _superConnection = nullptr;
    _connectionToNextTalentLevelWidget = nullptr;
    // Laid out in the row's own frame (its centre is the origin), so the places hold whatever the
    // canvas scale and wherever the row is moved later.
    glm::vec2 last{0.0f};
    std::vector<glm::vec2> places;
    for (std::size_t k = 0; k < _talentWidgets.size(); ++k) {
        const glm::vec2 place{-H, -h / 2.0f + P + T / 2.0f + static_cast<float>(k) * (T + P)};
        places.push_back(place);
        if (_talentWidgets[k] && _talentWidgets[k]->_thisWidgetRect)
            _talentWidgets[k]->_thisWidgetRect->SetAnchoredPosition(place);
        last = place;
    }
    for (std::size_t k = 1; k < places.size(); ++k) {
        const bool intoLast = k + 1 == places.size();
        // Each connection is centred between two talents. The one into the top talent is shorter:
        // 100 instead of 120 for T = 100 and P = 20.
        const glm::vec2 size{T / 9.0f, intoLast ? T : T + P};
        TalentWidgetConnection* connection = MakeConnection((places[k - 1] + places[k]) * 0.5f, size);
        // Null means the template is unset, so the remaining connections could not be made either.
        if (connection == nullptr) break;
        _connectionsData.push_back({static_cast<int>(k) - 1, static_cast<int>(k), connection});
    }
    if (_superTalentWidget) {
        // Mirrors the column across the row's centre, from -H to H, level with the top talent.
        const glm::vec2 place{-H + 2.0f * H, last.y};
        if (_superTalentWidget->_thisWidgetRect)
            _superTalentWidget->_thisWidgetRect->SetAnchoredPosition(place);
        _superConnection = MakeConnection((last + place) * 0.5f, {T / 9.0f, 2.0f * H});
        // Made upright and 2H long, then turned to lie flat between the column and the super
        // talent.
        if (_superConnection) _superConnection->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    // Centred on the row's top edge and T + 2P long, it reaches from the top talent's centre to
    // the first talent of the row above. In the 380 high row that is y = 190 and length 140, so it
    // spans 120 to 260.
    if (!_isLastTalentLevelWidget)
        _connectionToNextTalentLevelWidget =
            MakeConnection({-H, last.y + T / 2.0f + P}, {T / 9.0f, (T / 2.0f + P) * 2.0f});
}

TalentWidgetConnection* TalentsLevelWidget::MakeConnection(glm::vec2 position, glm::vec2 size) {
    if (!_connectionTemplate) return nullptr;
    // Positions are used unchanged under either parent, so a container must share the row's
    // origin.
    eng::Transform& parent =
        _connectionsContainer ? static_cast<eng::Transform&>(*_connectionsContainer) : GetTransform();
    TalentWidgetConnection* connection = _connectionTemplate(parent);
    if (connection->_thisWidgetRect) connection->_thisWidgetRect->SetAnchoredPosition(position);
    connection->SetSize(size);
    connection->UpdateStatusOfConnection(false, false);
    return connection;
}

// Talents are bought in order, so the count bought is also the index of the next one. With 1 of 3
// bought in an open rank, talent 0 is Purchased, talent 1 is ready if the rank below is complete,
// and talent 2 is not ready.
void TalentsLevelWidget::UpdateTalentsWidgetsStatus(bool isLastTalentLevelCompleted, bool animated,
                                                    bool isInitialization) {
    const int bought = _saveData ? _saveData->AmountOfTalentsPurchased : 0;
    const int count = static_cast<int>(_talentWidgets.size());
    for (int k = 0; k < count; ++k) {
        TalentWidgetStatus status = TalentWidgetStatus::Unlocked_NotReadyToBuy;
        if (_isLevelLocked)
            status = TalentWidgetStatus::Locked;
        else if (k < bought)
            status = TalentWidgetStatus::Purchased;
        else if (k == bought && isLastTalentLevelCompleted)
            status = TalentWidgetStatus::Unlocked_ReadyToBuy;
        if (_talentWidgets[static_cast<std::size_t>(k)])
            _talentWidgets[static_cast<std::size_t>(k)]->UpdateStatusOfWidget(status);
    }
    // The super talent needs the whole column bought first; the rank's lock outranks a recorded
    // purchase.
    if (_superTalentWidget) {
        TalentWidgetStatus status = TalentWidgetStatus::Unlocked_ReadyToBuy;
        if (_isLevelLocked)
            status = TalentWidgetStatus::Locked;
        else if (_saveData && _saveData->IsSUperTalentBought)
            status = TalentWidgetStatus::Purchased;
        else if (bought < count)
            status = TalentWidgetStatus::Unlocked_NotReadyToBuy;
        _superTalentWidget->UpdateStatusOfWidget(status);
    }
    const bool complete = bought >= count;
    // New connections start empty, so the first pass fills all those up to the talent next in
    // turn. Later passes fill just what the latest purchase opened, which keeps the animation to
    // that part.
    if (isInitialization) {
        for (int k = 0; k <= bought; ++k) TryToActivateConnection(k, complete, animated);
    } else {
        TryToActivateConnection(bought, complete, animated);
    }
}

// No connection in the list leads to talent 0 or to an index past the top. Such an index falls
// through to the super talent and next rank connections, which fill only when the column is
// complete: with 3 of 3 bought, index 3 matches nothing and fills both.
void TalentsLevelWidget::TryToActivateConnection(int boughtTalentIndex, bool connectionToSuperTalentStatus,
                                                 bool animated) {
    for (const TallentsConnectionData& data : _connectionsData) {
        if (data.ToTalentIndex == boughtTalentIndex) {
            if (data.Connection) data.Connection->UpdateStatusOfConnection(true, animated);
            return;
        }
    }
    if (!connectionToSuperTalentStatus) return;
    if (_superConnection) _superConnection->UpdateStatusOfConnection(true, animated);
    if (_connectionToNextTalentLevelWidget)
        _connectionToNextTalentLevelWidget->UpdateStatusOfConnection(true, animated);
}

bool TalentsLevelWidget::CanPurchaseAny() const {
    if (_isLevelLocked) return false;
    for (const auto& widget : _talentWidgets)
        if (widget && widget->CanPurchase()) return true;
    return _superTalentWidget && _superTalentWidget->CanPurchase();
}
