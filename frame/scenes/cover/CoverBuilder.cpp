/*
 * Builds the cover's object tree in code and fills in the fields of the chosen animation.
 * CoverBuilder::Build makes the root with its controller, canvas group and hit area, then passes a
 * stretched holder to one builder function, which adds its animation component there and creates
 * the images, labels and groups that component refers to. The root stays inactive meanwhile,
 * because the controller looks up its animation when it wakes. The builders leave their pieces in
 * a starting pose; the controller's Start then closes the cover at once.
 */
#include "frame/scenes/cover/CoverBuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/scenes/cover/FaderBlackScreenAnimation.h"
#include "frame/scenes/cover/FaderCircleAnimation.h"
#include "frame/scenes/cover/FaderCloudAnimation.h"
#include "frame/scenes/cover/FaderLogosScaleAnimation.h"
#include "frame/scenes/cover/FaderRandomSquareAnimation.h"
#include "frame/scenes/cover/FaderScrollingAnimation.h"
#include "frame/scenes/cover/FaderUpToDownAnimation.h"
#include "frame/scenes/cover/FaderWaveAnimation.h"
#include "frame/scenes/cover/FaderWaveSquareAnimation.h"

namespace Nordvik::SceneFader {

namespace {

using eng::UiFactory;

const glm::vec4 NIGHT{0.06f, 0.07f, 0.12f, 1.0f};
const glm::vec4 STONE{0.16f, 0.18f, 0.26f, 1.0f};
const glm::vec4 GOLD{0.95f, 0.78f, 0.32f, 1.0f};
// Zero alpha: the hit area and the scrolling picture both start with this colour and so are
// invisible at first.
const glm::vec4 CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

// The cast is to a reference, so a component whose transform is not a RectTransform throws
// std::bad_cast instead of yielding null.
eng::RectTransform& RectOf(eng::Component& c) {
    return dynamic_cast<eng::RectTransform&>(c.GetTransform());
}

eng::Label* LoadingLabel(eng::Transform* parent, const std::string& text) {
    eng::Label* label =
        UiFactory::CreateLabel("LoadingText", parent, text, 56.0f, glm::vec4(1.0f), {600.0f, 90.0f});
    // Left alignment keeps the start of the text in place when its length changes, as it does
    // while dots are added.
    label->SetAlignment(eng::TextAnchor::MiddleLeft);
    label->SetWrap(false);
    // Anchored to the middle of the bottom edge, 220 units up. The spinning circles of the black
    // and scrolling covers use the same anchor and height at x -220, which puts them just left of
    // this text. The size given here replaces the one passed at creation.
    UiFactory::Place(RectOf(*label), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {40.0f, 220.0f},
                     {420.0f, 90.0f});
    return label;
}

// Puts the label under a stretched holder with its own canvas group, so an animation can fade the
// text separately from the rest of the cover. The group is returned, not the label, whose text
// stays fixed here.
eng::CanvasGroup* LoadingGroup(eng::Transform* parent, float alpha) {
    eng::RectTransform* holder = UiFactory::CreateStretched("Loading", parent);
    auto* group = holder->GetGameObject().AddComponent<eng::CanvasGroup>();
    group->SetAlpha(alpha);
    LoadingLabel(holder, "Loading...");
    return group;
}

// A sprite wider than the screen for the scrolling cover: battlements over a night sky.
void RegisterScrollingSprite() {
    auto& library = eng::SpriteLibrary::Instance();
    // The sprite is registered by name once; building a second scrolling cover reuses it and skips
    // the pixel work.
    if (library.Get("CoverBattlements")) return;
    const int w = 512, h = 256;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            // Columns are 32 pixels wide and alternate in height: at y 100, x 0 to 31 is already
            // wall (100 > 96), while x 32 to 63 is still sky until y passes 128.
            const bool merlon = (x / 32) % 2 == 0 ? y > 96 : y > 128;
            // Runs from 1 at row 0 towards 0 at the last row, so the sky darkens with y. At y 64
            // it is 0.75, which gives red 16 + 22.5, stored as 38, green 43 and blue 85.
            const float sky = 1.0f - y / static_cast<float>(h);
            p[0] = merlon ? 38 : static_cast<uint8_t>(16 + 30 * sky);
            p[1] = merlon ? 42 : static_cast<uint8_t>(18 + 34 * sky);
            p[2] = merlon ? 58 : static_cast<uint8_t>(40 + 60 * sky);
            p[3] = 255;
        }
    }
    library.Register("CoverBattlements", w, h, pixels);
}

// Everything visible is a child of "Content", so the animation fades background, circle and label
// together through that one canvas group. Its alpha starts at 0.
BaseSceneFaderAnimation* BuildBlackScreen(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<FaderBlackScreenAnimation>();
    eng::RectTransform* content = UiFactory::CreateStretched("Content", root);
    a->content = content->GetGameObject().AddComponent<eng::CanvasGroup>();
    a->content->SetAlpha(0.0f);
    UiFactory::CreateImage("Background", content, "", NIGHT)->GetRectTransform().Stretch();
    a->circle = UiFactory::CreateImage("Circle", content, "Ring", GOLD, {110.0f, 110.0f});
    UiFactory::Place(a->circle->GetRectTransform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f},
                     {-220.0f, 220.0f}, {110.0f, 110.0f});
    a->loadingText = LoadingLabel(content, "Loading");
    a->fadeEase = eng::Ease::InOutQuad;
    return a;
}

BaseSceneFaderAnimation* BuildCircle(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<FaderCircleAnimation>();
    const glm::vec4 colors[3] = {STONE, glm::vec4(0.11f, 0.12f, 0.19f, 1.0f), NIGHT};
    // The circles get smaller while their show times below get longer: 2600 units in 0.5 s, 2300
    // in 0.6 s and 2000 in 0.7 s. They start together and settle one after another.
    const float sizes[3] = {2600.0f, 2300.0f, 2000.0f};
    for (int i = 0; i < 3; ++i) {
        eng::Image* image = UiFactory::CreateImage("Circle" + std::to_string(i), root, "Circle", colors[i],
                                                   {sizes[i], sizes[i]});
        // Scale 0 and alpha 0 are the hidden pose, the same one FaderCircleAnimation returns to
        // after a hide, so the first show grows from the same state as later ones.
        image->GetTransform().SetLocalScale(glm::vec3(0.0f));
        image->SetColor(glm::vec4(glm::vec3(colors[i]), 0.0f));
        FaderCircleAnimation::AnimationData item;
        item.image = image;
        item.showScaleSize = 1.0f;
        // Hiding enlarges the circle beyond its shown size while it fades: the largest goes from
        // 2600 to 3380 units.
        item.hideScaleSize = 1.3f;
        item.showScaleDuration = 0.5f + 0.1f * i;
        item.hideScaleDuration = 0.5f;
        item.showFadeDuration = 0.3f;
        item.hideFadeDuration = 0.5f;
        item.scaleEase = eng::Ease::OutCubic;
        item.fadeEase = eng::Ease::Linear;
        a->animationItems.push_back(item);
    }
    a->logo = UiFactory::CreateImage("Logo", root, "Circle", GOLD, {240.0f, 240.0f});
    a->logo->GetTransform().SetLocalScale(glm::vec3(0.0f));
    return a;
}

BaseSceneFaderAnimation* BuildCloud(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<FaderCloudAnimation>();
    a->minMaxMoveTime = {0.4f, 0.7f};
    a->bgImage = UiFactory::CreateImage("Background", root, "", NIGHT);
    a->bgImage->GetRectTransform().Stretch();
    // Only the alpha is cleared; the night colour stays in the image, so raising the alpha is
    // enough to bring it back.
    a->bgImage->SetColor(glm::vec4(glm::vec3(NIGHT), 0.0f));
    // Clouds stand off-screen at anchored x 0; their recorded x is where they meet in the middle.
    for (int i = 0; i < 4; ++i) {
        // Spreads the four left clouds over the height at 0.12, 0.37, 0.62 and 0.87. The right
        // ones sit 0.12 higher, at 0.24 up to 0.99, so the two sides interlock instead of meeting
        // at equal heights.
        const float y = 0.12f + 0.25f * i;
        eng::Image* left =
            UiFactory::CreateImage("LeftCloud" + std::to_string(i), root, "Circle", STONE, {1300.0f, 900.0f});
        // The pivot is the cloud's right edge and the anchor the screen's left edge, so at x 0 the
        // cloud lies just outside. At the recorded x of 1200 it spans from -100 to 1200. The right
        // clouds mirror this with pivot 0 and x -1200.
        UiFactory::Place(left->GetRectTransform(), {0.0f, y}, {0.0f, y}, {1.0f, 0.5f}, {1200.0f, 0.0f},
                         {1300.0f, 900.0f});
        a->leftParts.push_back(left);
        eng::Image* right = UiFactory::CreateImage("RightCloud" + std::to_string(i), root, "Circle", STONE,
                                                   {1300.0f, 900.0f});
        UiFactory::Place(right->GetRectTransform(), {1.0f, y + 0.12f}, {1.0f, y + 0.12f}, {0.0f, 0.5f},
                         {-1200.0f, 0.0f}, {1300.0f, 900.0f});
        a->rightParts.push_back(right);
    }
    a->loadingText = LoadingGroup(root, 0.0f);
    return a;
}

BaseSceneFaderAnimation* BuildLogosScale(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<FaderLogosScaleAnimation>();
    eng::RectTransform* area = UiFactory::CreateStretched("Logos", root);
    const int columns = 4, rows = 7;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The parity of row plus column alternates the two colours like a chessboard: row 0,
            // column 0 is NIGHT and its neighbours are STONE.
            eng::Image* logo =
                UiFactory::CreateImage("Logo", area, "Circle", (r + c) % 2 ? STONE : NIGHT, {520.0f, 520.0f});
            // Centres each logo in its cell of a 4 by 7 grid: column 0 gives x 0.125 and column 3
            // gives 0.875. Anchors are fractions of the parent, so the spacing follows the screen
            // while the logos keep their fixed size.
            const glm::vec2 anchor((c + 0.5f) / columns, (r + 0.5f) / rows);
            UiFactory::Place(logo->GetRectTransform(), anchor, anchor, {0.5f, 0.5f}, {0.0f, 0.0f},
                             {520.0f, 520.0f});
            // The logos start at scale 0 and are recorded row by row from row 0, which fixes the
            // order of `items`.
            logo->GetTransform().SetLocalScale(glm::vec3(0.0f));
            a->items.push_back(&logo->GetTransform());
        }
    }
    a->itemAppearTime = 0.35f;
    a->itemHideTime = 0.35f;
    a->itemAnimationDelay = 0.01f;
    return a;
}

// Shared by the two square covers. T must be a BaseSceneFaderAnimation that declares the prefab,
// parent, coefficient and loading text fields set below; a type without them fails to compile.
template <typename T>
BaseSceneFaderAnimation* BuildGrid(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<T>();
    // Templates live under an inactive holder: copies are made active, the originals never show.
    eng::RectTransform* templates = UiFactory::CreateRect("Templates", root);
    templates->GetGameObject().SetActive(false);
    for (const glm::vec4& color : {NIGHT, STONE}) {
        eng::Image* cell = UiFactory::CreateImage("Cell", templates, "Square", color);
        // The template's alpha is 0, so copies made from it begin transparent and keep their own
        // colour for fading in.
        cell->SetColor(glm::vec4(glm::vec3(color), 0.0f));
        a->horizontalPartPrefabs.push_back(cell);
    }
    eng::RectTransform* row = UiFactory::CreateRect("Row", templates);
    auto* rowLayout = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
    // The row controls the size of its cells, and the column below that of its rows, which is why
    // the templates are created without a size.
    rowLayout->ChildControlWidth = rowLayout->ChildControlHeight = true;
    a->verticalPartPrefab = rowLayout;
    eng::RectTransform* grid = UiFactory::CreateStretched("Grid", root);
    auto* column = grid->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
    column->ChildControlWidth = column->ChildControlHeight = true;
    a->partParrent = grid;
    a->partCountCoef = 120.0f;
    a->partsPerIterationCoef = 1.0f;
    a->loadingText = LoadingGroup(root, 0.0f);
    return a;
}

BaseSceneFaderAnimation* BuildScrolling(eng::Transform* root) {
    // Must run before the picture is created, since the image refers to the sprite by name.
    RegisterScrollingSprite();
    auto* a = root->GetGameObject().AddComponent<FaderScrollingAnimation>();
    a->fadeImage = UiFactory::CreateImage("Picture", root, "CoverBattlements", CLEAR);
    // Anchored at the screen's lower-left corner, wide enough to keep covering while it scrolls.
    UiFactory::Place(a->fadeImage->GetRectTransform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                     {3200.0f, 0.0f});
    // The circle stands outside the text's canvas group, so it is hidden through the alpha of its
    // own colour.
    a->loadingCircle =
        UiFactory::CreateImage("Circle", root, "Ring", glm::vec4(glm::vec3(GOLD), 0.0f), {110.0f, 110.0f});
    UiFactory::Place(a->loadingCircle->GetRectTransform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f},
                     {-220.0f, 220.0f}, {110.0f, 110.0f});
    eng::RectTransform* holder = UiFactory::CreateStretched("LoadingCanvas", root);
    a->loadingTextCanvas = holder->GetGameObject().AddComponent<eng::CanvasGroup>();
    a->loadingTextCanvas->SetAlpha(0.0f);
    a->loadingText = LoadingLabel(holder, "");
    a->fadeEase = eng::Ease::InOutQuad;
    return a;
}

BaseSceneFaderAnimation* BuildUpToDown(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<FaderUpToDownAnimation>();
    // Both panels cover the screen at anchored y 0; they park well beyond either edge.
    eng::Image* up = UiFactory::CreateImage("Up", root, "", NIGHT);
    up->GetRectTransform().Stretch();
    eng::Image* down = UiFactory::CreateImage("Down", root, "", NIGHT);
    down->GetRectTransform().Stretch();
    // The label is a child of the lower panel and therefore travels with it when the panel moves.
    LoadingLabel(&down->GetTransform(), "Loading...");
    a->upImage = &up->GetRectTransform();
    a->downImage = &down->GetRectTransform();
    a->animationTime = 1.0f;
    a->upImageTargetY = 4000.0f;
    a->downImageTargetY = -4000.0f;
    return a;
}

BaseSceneFaderAnimation* BuildWave(eng::Transform* root) {
    auto* a = root->GetGameObject().AddComponent<FaderWaveAnimation>();
    eng::RectTransform* templates = UiFactory::CreateRect("Templates", root);
    templates->GetGameObject().SetActive(false);
    // Two strip colours are offered as templates; they sit under an inactive holder so that they
    // are not drawn themselves.
    for (const glm::vec4& color : {NIGHT, STONE})
        a->wavePrefabs.push_back(UiFactory::CreateImage("Strip", templates, "", color));
    eng::RectTransform* strips = UiFactory::CreateStretched("Strips", root);
    auto* column = strips->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
    column->ChildControlWidth = column->ChildControlHeight = true;
    a->waveParrent = column;
    a->waveCount = 8.0f;
    a->animationTime = 0.6f;
    a->loadingText = LoadingGroup(root, 0.0f);
    return a;
}

}  // namespace

SceneFaderController* CoverBuilder::Build(CoverKind kind, eng::Transform* parent) {
    eng::Canvas* canvas = UiFactory::CreateCanvas("SceneFader", SORTING_ORDER, parent);
    eng::GameObject& root = canvas->GetGameObject();
    // Everything is wired before the objects wake, as a loaded scene would be.
    root.SetActive(false);
    // The group has to be on the controller's own object, because Awake looks it up there with
    // GetComponent. Blocking stays off until Start closes the cover.
    root.AddComponent<eng::CanvasGroup>()->BlocksRaycasts = false;
    auto* blocker = root.AddComponent<eng::Image>();
    blocker->SetColor(CLEAR);
    auto* controller = root.AddComponent<SceneFaderController>();
    eng::RectTransform* holder = UiFactory::CreateStretched("Animation", &root.GetTransform());
    BaseSceneFaderAnimation* animation = nullptr;
    // A value outside the enumerators leaves `animation` null; the controller then logs the
    // missing part and runs scene changes uncovered.
    switch (kind) {
        case CoverKind::BlackScreen:
            animation = BuildBlackScreen(holder);
            break;
        case CoverKind::Circle:
            animation = BuildCircle(holder);
            break;
        case CoverKind::Cloud:
            animation = BuildCloud(holder);
            break;
        case CoverKind::LogosScale:
            animation = BuildLogosScale(holder);
            break;
        case CoverKind::RandomSquare:
            animation = BuildGrid<FaderRandomSquareAnimation>(holder);
            break;
        case CoverKind::Scrolling:
            animation = BuildScrolling(holder);
            break;
        case CoverKind::UpToDown:
            animation = BuildUpToDown(holder);
            break;
        case CoverKind::Wave:
            animation = BuildWave(holder);
            break;
        case CoverKind::WaveSquare:
            animation = BuildGrid<FaderWaveSquareAnimation>(holder);
            break;
    }
    // Awake reads androidFader once, so it must be set before the root is activated below.
    controller->androidFader = animation;
    controller->iosFader = animation;
    root.SetActive(true);
    return controller;
}

BaseSceneFaderAnimation* CoverBuilder::Animation(SceneFaderController& controller) {
    return controller.androidFader.Get();
}

}  // namespace Nordvik::SceneFader
