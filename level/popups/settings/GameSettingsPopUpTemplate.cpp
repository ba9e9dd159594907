/*
 * Builds the settings pop-up in code and registers that builder under the template's name. Build
 * creates an inactive root, puts the framed panel on it, adds the rows and buttons and stores the
 * widgets in the pop-up's fields, which is how the pop-up finds them later. The leave confirmation
 * is a second framed pop-up under the same root, with its own inactive state. Ability entries are
 * not built here: the pop-up receives a function that makes them on demand.
 */
#include "level/popups/settings/GameSettingsPopUpTemplate.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "level/popups/PopUpIcons.h"
#include "level/popups/PopUpKit.h"
#include "level/popups/settings/GameSettingsPopUp.h"

using eng::UiFactory;

namespace {

eng::RectTransform& StretchedRoot(const char* name, eng::Transform* parent) {
    eng::RectTransform* root = UiFactory::CreateStretched(name, parent);
    return *root;
}

EnsureLeaveLevelPopUp& BuildLeaveConfirmation(eng::Transform& parent) {
    // The confirmation is stretched over its parent, and its own smaller panel sits inside it.
    eng::RectTransform& root = StretchedRoot("EnsureLeaveLevelPopUp", &parent);
    auto* popUp = root.GetGameObject().AddComponent<EnsureLeaveLevelPopUp>();
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, root, {820, 560}, "LEAVE LEVEL?");
    PopUpKit::Text("Question", panel, "Progress of this level will be lost.", 44, {720, 160}, {0, 60});
    // The centres are 350 apart and the buttons 320 wide, which leaves a gap of 30 between LEAVE
    // and STAY.
    popUp->_confirmLeaveButton =
        &PopUpKit::Button("ConfirmLeave", panel, "LEAVE", {320, 130}, {-175, -150}, PopUpKit::DANGER);
    popUp->_abortLeaveButton =
        &PopUpKit::Button("AbortLeave", panel, "STAY", {320, 130}, {175, -150}, PopUpKit::CALM);
    // Inactive on its own account, so activating the settings root does not bring up the question
    // too.
    root.GetGameObject().SetActive(false);
    return *popUp;
}

AbilityWidget_Display* BuildAbilityEntry(eng::Transform& parent) {
    eng::Image* frame = UiFactory::CreateImage("AbilityWidget", &parent, "RoundedRect",
                                               {0.22f, 0.25f, 0.38f, 1.0f}, {130, 130});
    eng::Image* icon =
        UiFactory::CreateImage("Icon", &frame->GetTransform(), "Circle", glm::vec4(1.0f), {96, 96});
    eng::Image* badge =
        UiFactory::CreateImage("LevelBadge", &frame->GetTransform(), "Circle", PopUpKit::ACCENT, {56, 56});
    // Measured from the centre, the badge reaches 45 + 28 = 73 while the frame ends at 65, so it
    // overhangs the lower right corner by 8.
    badge->GetRectTransform().SetAnchoredPosition({45, -45});
    eng::Label& level =
        PopUpKit::Text("Level", badge->GetTransform(), "1", 34, {56, 56}, {0, 0}, PopUpKit::TEXT_DARK);
    // The widget is added once its icon and label exist and is returned with both set, so the
    // caller can fill it straight away. The "1" is just the text it starts with.
    auto* widget = frame->GetGameObject().AddComponent<AbilityWidget_Display>();
    widget->_abilityIcon = icon;
    widget->_abilityLevelLabel = &level;
    return widget;
}

}  // namespace

void GameSettingsPopUpTemplate::Register() {
    // Stores the function without running it, so registering creates no objects. It has to come
    // before a lookup by this name.
    eng::Prefabs::Register(NAME, &GameSettingsPopUpTemplate::Build);
}

eng::GameObject* GameSettingsPopUpTemplate::Build(eng::Container&, eng::Transform* parent) {
    PopUpIcons::EnsureRegistered();
    eng::RectTransform& root = StretchedRoot(NAME, parent);
    // Switched off before anything is added, so the half-built pop-up is not seen; whoever opens
    // it has to activate it.
    root.GetGameObject().SetActive(false);
    auto* popUp = root.GetGameObject().AddComponent<GameSettingsPopUp>();
    const glm::vec2 size{900, 1300};
    eng::RectTransform& panel = PopUpKit::Frame(*popUp, root, size, "SETTINGS");
    // Half the panel size less 40 gives (410, 610), near the upper right corner. The position
    // follows the size if the panel is changed.
    popUp->_closeButton = &PopUpKit::Button("Close", panel, "X", {110, 110},
                                            {size.x * 0.5f - 40, size.y * 0.5f - 40}, PopUpKit::DANGER);

    struct Row {
        const char* Name;
        const char* Text;
        float Y;
    };
    // Rows are 140 apart. The vibration toggle below repeats its row's height of 140 by hand, so
    // moving that row means changing both places.
    const Row rows[] = {{"Sounds", "SOUND", 420}, {"Music", "MUSIC", 280}, {"Vibrations", "VIBRATION", 140}};
    for (const Row& row : rows) {
        PopUpKit::Text(std::string(row.Name) + "Label", panel, row.Text, 50, {420, 100}, {-170, row.Y});
        const std::string name = row.Name;
        // This row gets just its label here, because its switch is of another type and is built
        // after the loop.
        if (name == "Vibrations") continue;
        // Any name other than "Sounds" ends up in the music field, so a further row with a switch
        // would overwrite the music button unless the choice below is extended.
        OnOffButton_CustomSettings& toggle = PopUpKit::Switch(name + "Switch", panel, {230, row.Y});
        (name == "Sounds" ? popUp->_soundsButton : popUp->_musicButton) = &toggle;
    }
    // The vibration switch is a plain two-state toggle: its choice is not kept anywhere.
    {
        eng::RectTransform* slot = UiFactory::CreateRect("VibrationsToggle", &panel, {220, 90});
        slot->SetAnchoredPosition({230, 140});
        auto* button = slot->GetGameObject().AddComponent<eng::Button>();
        // The ON and OFF images have the same size and share one slot. The toggle gets them as its
        // active and passive containers.
        eng::Image* on =
            UiFactory::CreateImage("On", slot, "RoundedRect", {0.45f, 0.85f, 0.4f, 1.0f}, {220, 90});
        PopUpKit::Text("OnText", on->GetTransform(), "ON", 40, {220, 90}, {0, 0}, PopUpKit::TEXT_DARK);
        eng::Image* off =
            UiFactory::CreateImage("Off", slot, "RoundedRect", {0.5f, 0.5f, 0.55f, 1.0f}, {220, 90});
        PopUpKit::Text("OffText", off->GetTransform(), "OFF", 40, {220, 90}, {0, 0}, PopUpKit::TEXT_DARK);
        button->TargetGraphic = on;
        auto* toggle = slot->GetGameObject().AddComponent<OnOffButton>();
        toggle->_widgetButton = button;
        toggle->_visualsConfig.ActiveContainer = &on->GetTransform();
        toggle->_visualsConfig.PassiveContainer = &off->GetTransform();
        popUp->_vibrationsButton = toggle;
    }

    PopUpKit::Text("AbilitiesLabel", panel, "YOUR ABILITIES", 44, {700, 70}, {0, 20});
    eng::RectTransform* abilities = UiFactory::CreateRect("Abilities", &panel, {800, 150});
    abilities->SetAnchoredPosition({0, -90});
    auto* row = abilities->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
    // Entries are 130 wide, so five take 5 * 130 + 4 * 14 = 706 of the 800 available, while six
    // would need 850.
    row->Spacing = 14;
    popUp->_abilitiesParent = abilities;
    popUp->_abilityWidget_Display_Prefab = &BuildAbilityEntry;

    // This button and the next are 370 wide with centres 390 apart, which makes a gap of 20 and a
    // pair 760 wide within the 900 panel.
    popUp->_rateUsButton =
        &PopUpKit::Button("RateUs", panel, "RATE US", {370, 120}, {-195, -280}, PopUpKit::CALM);
    popUp->_privacyPolicyButton =
        &PopUpKit::Button("Privacy", panel, "PRIVACY", {370, 120}, {195, -280}, PopUpKit::CALM);
    popUp->_homeButton =
        &PopUpKit::Button("Home", panel, "LEAVE LEVEL", {560, 140}, {0, -470}, PopUpKit::DANGER);

    // The parent is the root and not the panel, so the confirmation stretches over the whole
    // pop-up instead of the panel's 900 by 1300.
    popUp->_ensureLeaveLevelPopUp = &BuildLeaveConfirmation(root);
    // Comes last because it works on the tree under the root, which by now includes the
    // confirmation.
    PopUpKit::SliceRoundedRects(root.GetGameObject());
    return &root.GetGameObject();
}
