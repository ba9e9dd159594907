/*
 * Declares one row of the talents tree, set up through public references and factory functions
 * before Initialize is called. The factories make the widgets, and taps on them leave the row as
 * the four Launch events, so the row itself buys nothing. Statuses come from the shared save
 * record and are written by UpdateTalentsWidgetsStatus, which has to run again after a purchase
 * and needs the connections to exist before it can fill them.
 */
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "combat/talents/TalentsXP_LevelConfig.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/save/TalentLevelPurchasedTalentsData.h"
#include "menu/talents/SuperTalentWidget.h"
#include "menu/talents/TalentWidget.h"
#include "menu/talents/TalentWidgetConnection.h"
#include "menu/talents/TalentsLevelLevelWidget.h"
#include "menu/talents/TallentsConnectionData.h"
#include "menu/talents/UIBuildSizeConfigs.h"

class TalentIconsConfig;

// One rank of the talents tree: its label, a column of talents bought bottom to top, an optional super talent
// to the right and the connections that fill as talents are bought.
class TalentsLevelWidget : public eng::Component {
public:
    // Makes a widget under the given parent and returns it. An empty function means that kind of
    // widget is not made; a set one must not return null, as the result is used unchecked.
    template <typename T>
    using Template = std::function<T*(eng::Transform& parent)>;

    eng::Ref<eng::RectTransform> _thisWidgetRect;
    glm::vec4 _activeColor{1.0f};
    glm::vec4 _lockedColor{0.5f, 0.5f, 0.5f, 1.0f};
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Canvas> _backgroundImageCanvas;
    Template<TalentWidget> _talentWidgetTemplate;
    Template<SuperTalentWidget> _superTalentWidgetTemplate;
    Template<TalentWidgetConnection> _connectionTemplate;
    // Parent of the connections; when unset they go directly under the row.
    eng::Ref<eng::RectTransform> _connectionsContainer;
    eng::Ref<eng::RectTransform> _levelWidgetPlace;
    eng::Ref<TalentsLevelLevelWidget> _levelWidgetRect;

    // The row passes taps on through these, with the tapped widget as the argument.
    eng::Event<TalentWidget*> LaunchTalent_Purchase;
    eng::Event<TalentWidget*> LaunchTalent_Display;
    eng::Event<SuperTalentWidget*> LaunchTalent_Purchase_Super;
    eng::Event<SuperTalentWidget*> LaunchTalent_Display_Super;

    void Initialize(int backgroundOrder, bool isLastTalentLevelWidget,
                    std::shared_ptr<TalentLevelPurchasedTalentsData> saveData, bool isLevelLocked,
                    const std::shared_ptr<TalentIconsConfig>& icons, int configIndex,
                    std::shared_ptr<::TalentsXP_LevelConfig> config, glm::vec2 rowSize,
                    const UIBuildSizeConfigs& sizes);
    // With isInitialization the connections reached so far are all filled, otherwise only the
    // latest. Call it after the delayed layout, which makes the connections.
    void UpdateTalentsWidgetsStatus(bool isLastTalentLevelCompleted, bool animated, bool isInitialization);
    void TryToActivateConnection(int boughtTalentIndex, bool connectionToSuperTalentStatus, bool animated);
    // False for a locked rank; otherwise whether any of its talents can be bought now.
    bool CanPurchaseAny() const;

    void TriggerPurchaseOfTalent(TalentWidget* widget) { LaunchTalent_Purchase.Invoke(widget); }
    void TriggerDusplayOfTalent(TalentWidget* widget) { LaunchTalent_Display.Invoke(widget); }
    void TriggerPurchaseOfTalent_Super(SuperTalentWidget* widget) {
        LaunchTalent_Purchase_Super.Invoke(widget);
    }
    void TriggerDusplayOfTalent_Super(SuperTalentWidget* widget) {
        LaunchTalent_Display_Super.Invoke(widget);
    }

    int ThisConfigLevel() const { return _thisConfigIndex; }
    bool IsLevelLocked() const { return _isLevelLocked; }
    // This method hides the config type of the same name inside the class, hence the leading :: on
    // the type.
    const std::shared_ptr<::TalentsXP_LevelConfig>& TalentsXP_LevelConfig() const {
        return _talentLevelConfig;
    }
    const std::shared_ptr<TalentLevelPurchasedTalentsData>& SaveData() const { return _saveData; }
    const std::vector<eng::Ref<TalentWidget>>& TalentWidgets() const { return _talentWidgets; }
    // Empty when the rank has no super talent.
    const eng::Ref<SuperTalentWidget>& SuperTalent() const { return _superTalentWidget; }
    // Empty until the delayed layout has run, and for a rank with fewer than two talents.
    const std::vector<TallentsConnectionData>& ConnectionsData() const { return _connectionsData; }
    const eng::Ref<TalentWidgetConnection>& SuperConnection() const { return _superConnection; }
    const eng::Ref<TalentWidgetConnection>& ConnectionToNextLevel() const {
        return _connectionToNextTalentLevelWidget;
    }

private:
    // Places the talents and makes the connections one frame after the rank is made.
    eng::Task<> DelayRepositionOfTallentsWidgets_AndConnectionsCreating(float horizontalOffset, float padding,
                                                                        float talentSize, glm::vec2 rowSize);
    void RepositionTallentsWidgets_AndCreateConnections(float horizontalOffset, float padding,
                                                        float talentSize, glm::vec2 rowSize);
    // Returns null when no connection template is set; otherwise the connection starts empty.
    TalentWidgetConnection* MakeConnection(glm::vec2 position, glm::vec2 size);

    bool _isLevelLocked = false;
    bool _isLastTalentLevelWidget = false;
    // Zero-based rank index; the row's name and label show it plus one.
    int _thisConfigIndex = 0;
    std::shared_ptr<::TalentsXP_LevelConfig> _talentLevelConfig;
    // Shared, so a purchase written to the record is seen at the next status update; null counts
    // as nothing bought.
    std::shared_ptr<TalentLevelPurchasedTalentsData> _saveData;
    // Ordered bottom to top; the index is compared with the number of talents bought.
    std::vector<eng::Ref<TalentWidget>> _talentWidgets;
    eng::Ref<SuperTalentWidget> _superTalentWidget;
    std::vector<TallentsConnectionData> _connectionsData;
    eng::Ref<TalentWidgetConnection> _superConnection;
    // Stays null on the last rank, which has no row above to reach.
    eng::Ref<TalentWidgetConnection> _connectionToNextTalentLevelWidget;
};
