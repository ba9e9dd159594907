/*
 * Tests the rendering helpers in Extensions: blend shape tweens, readable sprite copies, cropped
 * resizing and thick gizmo lines. Each group compares results with values worked out by hand or
 * read from the source data, such as mesh offsets, atlas bytes, numbered pixels or projected
 * screen points. Tweens advance only as the application runs frames, and thick lines need a camera
 * in the middle of rendering, so that test draws from a registered drawer. Gizmo lines are static
 * state, cleared before and after use.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenManager.h"
#include "frame/extensions/Extensions.h"

namespace {

struct BlendFixture : ::testing::Test {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::MeshRenderer* renderer = nullptr;
    void SetUp() override {
        app.Boot();
        auto mesh = std::make_shared<eng::Mesh>();
        mesh->Positions = {{0, 0, 0}, {1, 0, 0}};
        // A shape stores one offset per vertex, applied in full at weight 100. Smile moves the two
        // vertices up by 1 and 2, Blink moves both by 4 along z.
        mesh->BlendShapes = {{"Smile", {{0, 1, 0}, {0, 2, 0}}}, {"Blink", {{0, 0, 4}, {0, 0, 4}}}};
        renderer = eng::GameObject::Create("Face")->AddComponent<eng::MeshRenderer>();
        renderer->SharedMesh = mesh;
    }
};

}  // namespace

TEST_F(BlendFixture, DoBlendShapeTweensTheWeightByCurveOrEaseAndMovesTheVertices) {
    struct Case {
        int index;  // -1: the form without an index (shape 0)
        bool useCurve;
        eng::AnimationCurve curve;
        eng::Ease ease;
        float halfway;  // the weight after half the time, toward 100
    };
    // Reaches 1 at half the duration, so the weight is already 100 at the halfway check, where a
    // linear tween has 50.
    const eng::AnimationCurve quick = eng::AnimationCurve::Linear(0, 0, 0.5f, 1);
    // InQuad squares the elapsed share, so halfway gives 0.5 * 0.5 * 100 = 25.
    for (const Case& c :
         {Case{-1, true, {}, eng::Ease::Linear, 50.0f},  // null curve: linear
          Case{1, true, quick, eng::Ease::Linear, 100.0f}, Case{-1, false, {}, eng::Ease::InQuad, 25.0f},
          Case{1, false, {}, eng::Ease::Linear, 50.0f}}) {
        const int shape = c.index < 0 ? 0 : c.index;
        // Both weights return to 0, because the previous case left its shape at 100.
        renderer->SetBlendShapeWeight(0, 0.0f);
        renderer->SetBlendShapeWeight(1, 0.0f);
        // A case that asks for a curve but has no keys passes null, which picks the linear
        // fallback.
        const eng::AnimationCurve* curve = c.useCurve && !c.curve.Keys().empty() ? &c.curve : nullptr;
        eng::MeshRenderer* returned = nullptr;
        if (c.useCurve)
            returned = c.index < 0 ? &Extensions::DoBlendShape(*renderer, 100.0f, 1.0f, curve)
                                   : &Extensions::DoBlendShape(*renderer, c.index, 100.0f, 1.0f, curve);
        else
            returned = c.index < 0 ? &Extensions::DoBlendShape(*renderer, 100.0f, 1.0f, c.ease)
                                   : &Extensions::DoBlendShape(*renderer, c.index, 100.0f, 1.0f, c.ease);
        // The helper returns the renderer it was given, not a copy, so calls can be chained.
        EXPECT_EQ(returned, renderer);
        // Half of the one-second tween at 60 frames a second. A frame moves a linear weight by
        // about 1.67, so the tolerance of 2 allows for being one frame off.
        app.RunFrames(30);
        EXPECT_NEAR(renderer->GetBlendShapeWeight(shape), c.halfway, 2.0f) << shape << " " << c.useCurve;
        // That makes 70 frames, ten past the end: the weight must rest on exactly 100 and not
        // overshoot.
        app.RunFrames(40);
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(shape), 100.0f);
        EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1 - shape), 0.0f);
        EXPECT_EQ(eng::TweenManager::Instance().ActiveCount(), 0u) << "removed when complete";
    }
    renderer->SetBlendShapeWeight(0, 50.0f);
    renderer->SetBlendShapeWeight(1, 25.0f);
    renderer->SetBlendShapeWeight(7, 100.0f);  // no such shape: ignored
    // Offsets of different shapes add up by weight. Vertex 0 gets y = 0.5 * 1 and z = 0.25 * 4 =
    // 1; vertex 1 gets y = 0.5 * 2 = 1 and the same z.
    EXPECT_EQ(renderer->BlendedPositions(), (std::vector<glm::vec3>{{0, 0.5f, 1}, {1, 1, 1}}));
}

TEST(ExtensionsTextures, ReadableCopyOfASpriteHoldsItsPixels) {
    eng::Application app(eng::Application::HeadlessOptions());
    const eng::Sprite* sprite = eng::SpriteLibrary::Instance().Get("RoundedRect");
    ASSERT_NE(sprite, nullptr);
    const std::unique_ptr<eng::Texture2D> copy = Extensions::CreateReadableTexture(*sprite);
    ASSERT_EQ(copy->Width(), sprite->Rect.Width);
    ASSERT_EQ(copy->Height(), sprite->Rect.Height);
    const eng::TextureAtlas& atlas = eng::SpriteLibrary::Instance().Atlas();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{32, 32}, std::pair{63, 10}}) {
        // The atlas is one run of four-byte pixels in rows of Size(), so the sprite's own corner
        // is added to x and y first. Alpha is the fourth byte, hence at + 3.
        const std::size_t at =
            (static_cast<std::size_t>(sprite->Rect.Y + y) * atlas.Size() + sprite->Rect.X + x) * 4;
        EXPECT_EQ(copy->GetPixel(x, y).a, atlas.Pixels()[at + 3]) << x << "," << y;
    }
    EXPECT_LT(copy->GetPixel(0, 0).a, 128) << "a rounded corner is see-through";
    EXPECT_EQ(copy->GetPixel(32, 32).a, 255) << "the middle is solid";
}

TEST(ExtensionsTextures, MyResizeCropsTheCentreToTheAspectAndPicksNearestPixels) {
    // A 4 x 2 source whose red channel numbers its pixels: 10 * x + y.
    eng::Texture2D source(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) source.SetPixel(x, y, {static_cast<uint8_t>(10 * x + y), 0, 0, 255});
    struct Case {
        int width, height;
        std::vector<int> reds;  // row after row from the top
    };
    // A 4 x 4 target is square, so the source is cropped to columns 1 and 2 and each pixel is
    // doubled both ways. For 2 x 1 the aspect already matches and nothing is cropped: the new
    // centres fall at x = 1 and 3, y = 1, which picks 11 and 31. A zero width gives no pixels.
    for (const Case& c :
         {Case{2, 2, {10, 20, 11, 21}},                // square: the middle two columns
          Case{4, 2, {0, 10, 20, 30, 1, 11, 21, 31}},  // same size: a copy
          Case{2, 1, {11, 31}},                        // halved: the pixel under each new centre
          Case{4, 4, {10, 10, 20, 20, 10, 10, 20, 20, 11, 11, 21, 21, 11, 11, 21, 21}}, Case{0, 3, {}}}) {
        const std::unique_ptr<eng::Texture2D> resized = Extensions::MyResize(source, c.width, c.height);
        std::vector<int> reds;
        for (int y = 0; y < resized->Height(); ++y)
            for (int x = 0; x < resized->Width(); ++x) reds.push_back(resized->GetPixel(x, y).r);
        EXPECT_EQ(reds, c.reds) << c.width << "x" << c.height;
    }
}

TEST(ExtensionsGizmos, DrawLineIsThickOnlyWithACameraBeingRendered) {
    eng::Application app(eng::Application::HeadlessOptions());
    eng::Gizmos::Reset();
    eng::Screen::SetSize(800, 600);
    const glm::vec3 from(-1, 0, 0), to(1, 0, 0);
    {
        eng::LogCapture log;
        // A thickness of 0 draws nothing and needs no camera.
        Extensions::DrawLine(from, to, 0.0f);
        EXPECT_TRUE(eng::Gizmos::Lines().empty());
        Extensions::DrawLine(from, to, 1.0f);  // one line needs no camera
        ASSERT_EQ(eng::Gizmos::Lines().size(), 1u);
        // More than one line has to be spaced in screen pixels, which takes a current camera.
        // Without one an error is logged and nothing is added, so the count stays at 1.
        Extensions::DrawLine(from, to, 3.0f);
        EXPECT_TRUE(log.Contains(eng::LogType::Error, "Camera.current is null"));
        EXPECT_EQ(eng::Gizmos::Lines().size(), 1u);
    }
    eng::GameObject* eye = eng::GameObject::Create("Camera");
    eye->AddComponent<eng::Camera>();
    eye->GetTransform().SetPosition({0, 0, 10});
    // The drawer runs inside Render, while the camera is current. It captures from and to by
    // reference, so it is removed before they go out of scope.
    const int drawer = eng::Gizmos::AddDrawer([&] { Extensions::DrawLine(from, to, 3.0f); });
    eng::RenderSystem render(std::make_unique<eng::NullRenderBackend>());
    render.Render();
    eng::Gizmos::RemoveDrawer(drawer);
    // The one-pixel line drawn before the frame is drawn in it, before the drawer's three.
    const auto& all = eng::Gizmos::Lines();
    ASSERT_EQ(all.size(), 4u);
    // Skips the single line left from before the frame; the other three belong to the drawer.
    const std::vector<eng::Gizmos::Line> lines(all.begin() + 1, all.end());
    // Three parallel lines across 0.99 x 3 pixels on screen, the middle one on the given ends,
    // offset across the screen-space direction of the line.
    eng::Camera* camera = eye->GetComponent<eng::Camera>();
    const glm::vec3 screenFrom = camera->WorldToScreenPoint(from), screenTo = camera->WorldToScreenPoint(to);
    // Crossing with the z axis turns the direction by a right angle within the screen plane. A
    // line running along +x gives (0, -1, 0).
    const glm::vec3 side = glm::cross(glm::normalize(screenTo - screenFrom), glm::vec3(0, 0, 1));
    // The length is 1 only if both ends lie at the same depth; otherwise the offsets below would
    // not be in whole pixel units.
    ASSERT_NEAR(glm::length(side), 1.0f, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        // The factor runs through -0.5, 0 and 0.5, so the lines lie at -1.485, 0 and 1.485 pixels
        // from the given one.
        const glm::vec3 offset = side * (0.99f * 3.0f * (i / 2.0f - 0.5f));
        const glm::vec3 a = camera->WorldToScreenPoint(lines[i].From) - screenFrom;
        const glm::vec3 b = camera->WorldToScreenPoint(lines[i].To) - screenTo;
        // Only x and y are compared, since the offset is across the screen and depth plays no
        // part.
        EXPECT_NEAR(glm::length(glm::vec2(a - offset)), 0.0f, 1e-2f) << i;
        EXPECT_NEAR(glm::length(glm::vec2(b - offset)), 0.0f, 1e-2f) << i;
    }
    EXPECT_EQ(eng::Camera::Current(), nullptr) << "only while it is rendered";
    eng::Gizmos::Reset();
}
