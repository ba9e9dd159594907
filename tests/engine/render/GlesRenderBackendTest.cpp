/*
 * Renders 64x64 frames through eng::GlesRenderBackend in a real offscreen window, reads them back
 * and checks single pixels and draw-call counts. The first test spells out a whole frame by hand;
 * the others go through the GlesFrame fixture, whose Camera they edit before calling Draw or
 * DrawWorld. A frame runs in a fixed order: begin, meshes, then UI or world overlay, then the
 * pixel and counter readings, then end. Expected colours rest on geometry worked out from the
 * camera, so moving an eye, a box or the field of view means recomputing the probed pixels.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/render/Gizmos.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatch.h"
#include "engine/render/Window.h"
#include "support/Sanitizers.h"

// Draws through the real GLES3 path under SDL's offscreen driver and reads the pixels back.
TEST(GlesBackend, DrawsALitMeshAndAUiQuad) {
#if WW_ADDRESS_SANITIZER
    // GTEST_SKIP returns from the test at once, so in a sanitizer build the code below is compiled
    // but does not run.
    GTEST_SKIP() << "the GL driver's own allocations are not ours to track";
#endif
    std::string error;
    auto window = eng::Window::Create("test", 64, 64, error);
    // Without a window the test is skipped, not failed, so a machine that cannot open one still
    // gets a passing run with the reason in `error`.
    if (!window) GTEST_SKIP() << error;
    eng::GlesRenderBackend backend(*window);
    ASSERT_TRUE(backend.Ready()) << backend.Error();
    backend.BeginFrame(64, 64);
    eng::CameraView camera;
    // glm::perspective looks down negative z while the world's forward is +z, so the scale flips z
    // after the eye is moved to the origin. The box's near face at z = -0.5 becomes -0.5 + 3 =
    // 2.5, then -2.5, which is in front of the camera.
    camera.View = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                  glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -3)));
    camera.Projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    camera.ClearColor = {0, 0, 1, 1};
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material red("Unlit");
    red.SetColor({1, 0, 0, 1});
    backend.DrawMeshes(camera, {}, {eng::MeshDraw{box.get(), &red, glm::mat4(1.0f)}});
    eng::UiBatch batch;
    batch.SetMatrix(glm::ortho(0.0f, 64.0f, 0.0f, 64.0f));
    // The quad is textured with the atlas's white patch, so its vertex colour reaches the screen
    // unchanged. The corners run bottom-left, top-left, top-right, bottom-right, with uv.w at the
    // bottom edge and uv.y at the top.
    const glm::vec4 uv = eng::SpriteLibrary::Instance().White().Uv;
    const glm::vec3 corners[4] = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}};
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    batch.AddQuad(corners, uvs, {0, 1, 0, 1});
    backend.DrawUi(batch, eng::SpriteLibrary::Instance().Atlas());
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(backend.ReadPixels(pixels, w, h));
    // Four bytes per pixel, rows counted from the top of the picture; alpha is left out.
    auto at = [&](int x, int y) {
        return glm::ivec3(pixels[(y * w + x) * 4], pixels[(y * w + x) * 4 + 1], pixels[(y * w + x) * 4 + 2]);
    };
    // At distance 2.5 the frame reaches 2.5 * tan(30) = 1.44 units from its centre, so the box's
    // half width of 0.5 covers about 11 pixels each way. The middle is well inside it and the
    // corners are clear of it.
    EXPECT_EQ(at(32, 32), glm::ivec3(255, 0, 0)) << "the box's face towards the camera";
    EXPECT_EQ(at(2, 2), glm::ivec3(0, 0, 255)) << "clear colour in the top-left corner";
    // The UI matrix has y pointing up while picture rows go down, so a quad from y = 0 to 8 fills
    // rows 56 to 63.
    EXPECT_EQ(at(2, 61), glm::ivec3(0, 255, 0)) << "UI quad at the bottom-left corner";
    // One call for the box and one for the quad; the clear is not counted.
    EXPECT_EQ(backend.DrawCalls(), 2);
    backend.EndFrame();
}

namespace {

// One 64x64 frame through the GLES path: a camera at z = -3 looking along +z, and `draws`.
class GlesFrame : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here keeps the test body from running, so the tests may use the
    // backend without checking it. TearDown still runs and then resets pointers that may be null.
    void SetUp() override {
#if WW_ADDRESS_SANITIZER
        GTEST_SKIP() << "the GL driver's own allocations are not ours to track";
#endif
        std::string error;
        _window = eng::Window::Create("test", 64, 64, error);
        if (!_window) GTEST_SKIP() << error;
        _backend = std::make_unique<eng::GlesRenderBackend>(*_window);
        ASSERT_TRUE(_backend->Ready()) << _backend->Error();
        Camera.View = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                      glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -3)));
        Camera.Projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
        Camera.Position = {0, 0, -3};
        Camera.ClearColor = {0, 0, 1, 1};
    }
    void TearDown() override {
        // The backend was built on a reference to the window, so it has to go first.
        _backend.reset();
        _window.reset();
    }
    // Draws the meshes with Camera as it stands at the call, so a test can change a setting
    // between two calls and compare the pictures. The scale is set on each call, so a reduced one
    // does not leak into the next Draw.
    std::vector<uint8_t> Draw(const std::vector<eng::MeshDraw>& draws, float scale = 1.0f) {
        _backend->SetSceneScale(scale, scale);
        _backend->BeginFrame(64, 64);
        _backend->DrawMeshes(Camera, {}, draws);
        eng::UiBatch batch;  // a small UI quad in the bottom-left corner
        batch.SetMatrix(glm::ortho(0.0f, 64.0f, 0.0f, 64.0f));
        const glm::vec4 uv = eng::SpriteLibrary::Instance().White().Uv;
        const glm::vec3 corners[4] = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
        const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
        batch.AddQuad(corners, uvs, {0, 1, 0, 1});
        _backend->DrawUi(batch, eng::SpriteLibrary::Instance().Atlas());
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        // EXPECT, because gtest's ASSERT macros need a function returning void; the frame is ended
        // even when the read fails.
        EXPECT_TRUE(_backend->ReadPixels(pixels, w, h));
        // Read after the UI quad, so each expected count includes one call for it.
        LastDrawCalls = _backend->DrawCalls();
        _backend->EndFrame();
        return pixels;
    }
    // Meshes, then transparent world geometry and debug lines over them, then nothing else.
    std::vector<uint8_t> DrawWorld(const std::vector<eng::MeshDraw>& draws, const eng::UiBatch& world,
                                   const std::vector<eng::Gizmos::Line>& lines) {
        _backend->BeginFrame(64, 64);
        _backend->DrawMeshes(Camera, {}, draws);
        _backend->DrawWorldOverlay(Camera, world, lines, eng::SpriteLibrary::Instance().Atlas());
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(_backend->ReadPixels(pixels, w, h));
        _backend->EndFrame();
        return pixels;
    }
    // Takes a picture 64 pixels wide with x and y from 0 to 63, y = 0 at the top; nothing is
    // range-checked. Pixel (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320.
    static glm::ivec3 At(const std::vector<uint8_t>& p, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 64 + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    eng::CameraView Camera;
    /// Draw calls of the last Draw, its UI quad included.
    int LastDrawCalls = 0;

private:
    std::unique_ptr<eng::Window> _window;
    std::unique_ptr<eng::GlesRenderBackend> _backend;
};

}  // namespace

TEST_F(GlesFrame, FogBlendsDistantSurfacesTowardsTheFogColour) {
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material red("Unlit");
    red.SetColor({1, 0, 0, 1});
    const std::vector<eng::MeshDraw> draws{{box.get(), &red, glm::mat4(1.0f)}};
    EXPECT_EQ(At(Draw(draws), 32, 32), glm::ivec3(255, 0, 0));
    // Linear from 0 to 5, the factor at 2.5 is one half, so red and green both come to about 128.
    Camera.Fog = {true, {0, 1, 0, 1}, 1, 0.0f, 0.0f, 5.0f};  // the face is 2.5 away: half fogged
    const glm::ivec3 linear = At(Draw(draws), 32, 32);
    EXPECT_NEAR(linear.r, 128, 3);
    EXPECT_NEAR(linear.g, 128, 3);
    // With density 10 the exponent is (10 * 2.5) squared = 625, and exp(-625) leaves nothing of
    // the red in eight bits.
    Camera.Fog = {true, {0, 1, 0, 1}, 3, 10.0f, 0.0f, 0.0f};  // dense squared fog hides it
    EXPECT_EQ(At(Draw(draws), 32, 32), glm::ivec3(0, 255, 0));
}

TEST_F(GlesFrame, SkyGradientReplacesTheClearColour) {
    // The same empty scene without a sky first proves that the clear colour shows there.
    EXPECT_EQ(At(Draw({}), 32, 2), glm::ivec3(0, 0, 255));
    Camera.Sky = true;
    Camera.SkyZenith = {1, 0, 0, 1};
    Camera.SkyHorizon = {0, 1, 0, 1};
    const auto sky = Draw({});
    EXPECT_LT(At(sky, 32, 32).b, 5) << "no clear colour left";
    EXPECT_GT(At(sky, 32, 32).g, 200) << "horizon straight ahead";
    // The view reaches only 30 degrees above the horizon, so the zenith's pure red is never in the
    // picture; the test compares two rows instead of expecting a full colour.
    EXPECT_GT(At(sky, 32, 1).r, At(sky, 32, 31).r) << "redder towards the zenith";
}

TEST_F(GlesFrame, ShadowsDarkenTheGroundUnderABox) {
    // Looking down at a ground plane with a box standing on it, the light straight overhead.
    Camera.View = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                  glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 6, 0)) *
                               glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))));
    // Position is a separate field and must match the eye that View is built from. Turned 90
    // degrees about x, the camera looks down -y, with +x to the right of the picture.
    Camera.Position = {0, 6, 0};
    auto plane = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Plane);
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material white("Unlit"), red("Lit");  // only lit surfaces cast
    red.SetColor({1, 0, 0, 1});
    // A thin box high up so its shadow shows beside nothing but ground when the light slants.
    const glm::mat4 boxModel = glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0));
    const std::vector<eng::MeshDraw> draws{{plane.get(), &white, glm::mat4(1.0f)},
                                           {box.get(), &red, boxModel}};
    const auto plain = Draw(draws);
    // From 6 units up the frame reaches 3.46 units from its centre on the ground, so pixel 50
    // looks at x = 18.5 / 32 * 3.46 = 2.0, the middle of the coming shadow. This shows it white
    // beforehand.
    EXPECT_EQ(At(plain, 50, 32), glm::ivec3(255, 255, 255));
    Camera.Shadows = true;
    Camera.ShadowDirection = glm::normalize(glm::vec3(1, -1, 0));  // shadow falls 2 units towards +x
    Camera.ShadowColor = {0.5f, 0.5f, 0.5f, 1};
    const auto shaded = Draw(draws);
    const glm::ivec3 atShadow = At(shaded, 50, 32);
    // The box spans heights 1.5 to 2.5, so its slanted shadow covers x = 1 to 3. White ground
    // times 0.5 gives about 128.
    EXPECT_NEAR(atShadow.r, 128, 3);
    EXPECT_EQ(At(shaded, 32, 32), At(plain, 32, 32)) << "the box stays on top of its shadow";
    // Pixel 12 looks at about x = -2.1, on the side the light comes from.
    EXPECT_EQ(At(shaded, 12, 32), glm::ivec3(255, 255, 255)) << "no shadow on the far side";
}

TEST_F(GlesFrame, ScaledScenePassFillsTheWindowAndTheUiStaysSharp) {
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material red("Unlit");
    red.SetColor({1, 0, 0, 1});
    const std::vector<eng::MeshDraw> draws{{box.get(), &red, glm::mat4(1.0f)}};
    const auto full = Draw(draws);
    // The scene is drawn at 16x16, so one scene pixel covers 4x4 window pixels.
    const auto quarter = Draw(draws, 0.25f);
    EXPECT_EQ(At(quarter, 32, 32), glm::ivec3(255, 0, 0)) << "scaled up to the whole window";
    EXPECT_EQ(At(quarter, 60, 4), glm::ivec3(0, 0, 255));
    EXPECT_EQ(At(quarter, 2, 62), glm::ivec3(0, 255, 0)) << "the UI quad keeps its full-size edge";
    // Column 3 is the first one outside the 3-pixel quad. A quad drawn at the reduced size could
    // not end exactly there.
    EXPECT_EQ(At(quarter, 3, 62), At(full, 3, 62));
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) differing += At(full, x, y) != At(quarter, x, y);
    // Guards against the scale being ignored, in which case the checks above would pass too.
    EXPECT_GT(differing, 0) << "the box's edges are blurred by the upscale";
    EXPECT_EQ(At(Draw(draws), 32, 32), glm::ivec3(255, 0, 0)) << "back at full size";
}

TEST_F(GlesFrame, VignetteDarkensTheCornersAndTheGradeWarmsTheMiddle) {
    // A white, empty scene makes each darkening or tint readable straight from the channels.
    Camera.ClearColor = {1, 1, 1, 1};
    Camera.Vignette = 1.0f;
    const auto vignette = Draw({});
    EXPECT_EQ(At(vignette, 32, 32), glm::ivec3(255, 255, 255));
    EXPECT_LT(At(vignette, 60, 4).r, 200);
    // Switched off again so that the grade is measured alone.
    Camera.Vignette = 0.0f;
    Camera.ColorGrading = 1.0f;
    const glm::ivec3 graded = At(Draw({}), 32, 32);
    EXPECT_EQ(graded.r, 255);
    EXPECT_LT(graded.b, 200);
}

namespace {

// A camera-facing quad at depth z (the fixture's camera looks along +z from z = -3), wide enough to fill
// the frame at that depth.
void WideQuad(eng::UiBatch& batch, float z, const glm::vec4& color) {
    const glm::vec4 uv = eng::SpriteLibrary::Instance().White().Uv;
    // At 9 units to each side the quad fills the frame up to a distance of 9 / tan(30), about 15
    // units. The batch's matrix must be set by the caller.
    const glm::vec3 corners[4] = {{-9, -9, z}, {-9, 9, z}, {9, 9, z}, {9, -9, z}};
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    batch.AddQuad(corners, uvs, color);
}

}  // namespace

TEST_F(GlesFrame, WorldQuadsAreHiddenByMeshesInFrontAndWriteNoDepth) {
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material red("Unlit");
    red.SetColor({1, 0, 0, 1});
    eng::UiBatch world;
    world.SetMatrix(Camera.Projection * Camera.View);
    WideQuad(world, -2.0f, {1, 0, 1, 0.5f});  // in front of the box, half transparent
    // The quads are blended in the order they were added, not sorted by depth.
    WideQuad(world, 2.0f, {0, 1, 0, 1});      // behind it, drawn after the near one
    const auto frame = DrawWorld({{box.get(), &red, glm::mat4(1.0f)}}, world, {});
    const glm::ivec3 middle = At(frame, 32, 32);
    EXPECT_EQ(middle.r, 255) << "the box hides the far quad";
    EXPECT_EQ(middle.g, 0);
    // Half of magenta over red keeps red at 255 and brings blue to 128.
    EXPECT_NEAR(middle.b, 128, 2) << "the near quad blends over the box";
    // Had the near quad written depth, the far one would fail the test here and the pixel would
    // stay magenta over the blue clear colour, about (128, 0, 255).
    EXPECT_EQ(At(frame, 60, 32), glm::ivec3(0, 255, 0)) << "the near quad left no depth to hide the far one";
}

TEST_F(GlesFrame, DebugLinesAreDrawnInTheirColourBehindNearerMeshes) {
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material red("Unlit");
    red.SetColor({1, 0, 0, 1});
    std::vector<eng::Gizmos::Line> lines;
    for (float y = -0.3f; y <= 0.3f; y += 0.01f) lines.push_back({{-9, y, 2}, {9, y, 2}, {1, 1, 0, 1}});
    const auto frame = DrawWorld({{box.get(), &red, glm::mat4(1.0f)}}, {}, lines);
    EXPECT_EQ(At(frame, 60, 32), glm::ivec3(255, 255, 0)) << "the lines beside the box";
    EXPECT_EQ(At(frame, 32, 32), glm::ivec3(255, 0, 0)) << "the box in front of them";
    EXPECT_EQ(At(frame, 60, 4), glm::ivec3(0, 0, 255)) << "nothing above them";
}

TEST_F(GlesFrame, OverlappingShadowsDarkenTheGroundOnceWithoutStripes) {
    // A slanting view over the ground: three boxes and a tall one whose flattened shadows overlap each other
    // (and a box's own front and back faces overlap in its shadow) at the very same depth.
    Camera.View = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                  glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 5, -6)) *
                               glm::mat4_cast(glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0))));
    Camera.Position = {0, 5, -6};
    auto plane = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Plane);
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material white("Unlit"), red("Lit");
    red.SetColor({1, 0, 0, 1});
    std::vector<eng::MeshDraw> draws{{plane.get(), &white, glm::scale(glm::mat4(1.0f), glm::vec3(3.0f))}};
    for (const glm::vec3 at :
         {glm::vec3(-1.2f, 1.5f, 0), glm::vec3(-0.8f, 2.0f, 0.3f), glm::vec3(-0.4f, 2.5f, -0.2f)})
        draws.push_back({box.get(), &red, glm::translate(glm::mat4(1.0f), at)});
    // Centred at height 3 and 6 units tall, this one reaches from the ground to height 6, so its
    // long shadow crosses the others.
    draws.push_back(
        {box.get(), &red,
         glm::scale(glm::translate(glm::mat4(1.0f), {-1, 3, 0.5f}), glm::vec3(0.3f, 6.0f, 0.3f))});
    Camera.Shadows = true;
    // A point at height h casts its shadow h units towards +x and 0.3 h towards +z. The three
    // boxes' shadows are therefore centred near x = 0.3, 1.2 and 2.1, each about 2 wide, and
    // overlap.
    Camera.ShadowDirection = glm::normalize(glm::vec3(1, -1, 0.3f));
    Camera.ShadowColor = {0.5f, 0.5f, 0.5f, 1};
    const auto frame = Draw(draws);
    int shadowed = 0, twice = 0;
    for (int y = 0; y < 64; ++y) {
        // Starts past the UI quad, which fills columns 0 to 2.
        for (int x = 4; x < 64; ++x) {
            const glm::ivec3 c = At(frame, x, y);
            // The ground is unlit white, so lit or shadowed it keeps three equal channels.
            if (c.r != c.g || c.g != c.b) continue;  // a box, the sky, or the UI quad
            if (std::abs(c.r - 128) <= 2) ++shadowed;
            // One darkening gives 128 and a second would give 64, so 100 separates the two.
            if (c.r < 100) ++twice;
        }
    }
    // Without this the check for double darkening would also pass on a picture with no shadows.
    EXPECT_GT(shadowed, 100) << "the shadows fall on the ground in view";
    EXPECT_EQ(twice, 0) << "a ground pixel under two shadow triangles is darkened once";
}

namespace {

// A 5x5 grid of small lit boxes in front of the camera, turned so their sides show the lighting.
std::vector<glm::mat4> Grid() {
    std::vector<glm::mat4> models;
    for (int i = 0; i < 25; ++i) {
        // Columns and rows lie at -1.6, -0.8, 0, 0.8 and 1.6; box 12 (column 2, row 2) stands at
        // the origin, in the middle of the picture.
        const glm::vec3 at(-1.6f + 0.8f * static_cast<float>(i % 5), -1.6f + 0.8f * static_cast<float>(i / 5),
                           0);
        // The rotation is applied first and the scale is uniform, so the boxes are not sheared. A
        // turned box reaches at most 0.45 * 0.87 = 0.39 from its centre, so neighbours 0.8 apart
        // never touch.
        models.push_back(glm::rotate(glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(0.45f)),
                                     glm::radians(30.0f + 5.0f * static_cast<float>(i)), glm::vec3(1, 1, 0)));
    }
    return models;
}

}  // namespace

TEST_F(GlesFrame, InstancedBoxesLookAsBoxesDrawnOneByOne) {
    // The same boxes once through one material (one instanced call), once each through its own material
    // that differs in a property the shader never reads (one call each): the pictures must be equal.
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    Camera.Shadows = true;
    Camera.ShadowDirection = glm::normalize(glm::vec3(1, -1, 0.5f));
    eng::Material shared("Lit");
    shared.SetColor({0.9f, 0.5f, 0.2f, 1});
    // Sized up front and never grown, because the draws keep pointers to its elements; it must
    // hold as many as Grid() returns.
    std::vector<eng::Material> own(25, shared);
    std::vector<eng::MeshDraw> instanced, oneByOne;
    const auto models = Grid();
    for (size_t i = 0; i < models.size(); ++i) {
        own[i].SetFloat("_Unread", static_cast<float>(i));
        instanced.push_back({box.get(), &shared, models[i]});
        oneByOne.push_back({box.get(), &own[i], models[i]});
    }
    const auto together = Draw(instanced);
    // Kept aside because the next Draw overwrites LastDrawCalls.
    const int togetherCalls = LastDrawCalls;
    const auto apart = Draw(oneByOne);
    EXPECT_EQ(togetherCalls, 1 + 1 + 1) << "the boxes, their shadows, the UI quad";
    EXPECT_EQ(LastDrawCalls, 25 + 1 + 1) << "shadows of one mesh still share a call";
    EXPECT_TRUE(together == apart) << "the instanced picture differs from the one drawn box by box";
    // Two empty pictures would also be equal, so this makes sure that something was drawn.
    EXPECT_NE(At(together, 32, 32), glm::ivec3(0, 0, 255)) << "a box stands in the middle";
}

TEST_F(GlesFrame, TwoMaterialsTwoCallsAndAHitFlashStillShows) {
    auto box = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Box);
    eng::Material red("Lit"), green("Lit");
    red.SetColor({0.6f, 0, 0, 1});
    green.SetColor({0, 0.6f, 0, 1});
    // Black instead of the fixture's blue, so that blue in the picture can only come from the
    // emission.
    Camera.ClearColor = {0, 0, 0, 1};
    auto flashed = red;  // a hit flash edits the object's own copy of its material
    flashed.SetColor("_EmissionColor", {0, 0, 1, 1});
    const auto models = Grid();
    std::vector<eng::MeshDraw> draws;
    // The even boxes are red and the odd ones green. Box 12 is even, so the flashed copy takes the
    // place of a red one.
    for (size_t i = 0; i < models.size(); ++i)
        draws.push_back({box.get(), i == 12 ? &flashed : (i % 2 ? &green : &red), models[i]});
    const auto picture = Draw(draws);
    // Shadows are off here, so there is no shadow call. Unlike the unread float of the test above,
    // a different emission colour does not split a call.
    EXPECT_EQ(LastDrawCalls, 2 + 1) << "red and its flashed copy share a call; green has its own";
    EXPECT_GT(At(picture, 32, 32).b, 200) << "the flashed box in the middle glows blue";
    // Its unflashed neighbour in the row keeps no blue.
    const int x = 32 - 13;
    // Box 11 at x = -0.8 is centred near column 17 and is green, so column 19 falls on it. Blue
    // here would mean that the flash had spread to other boxes.
    EXPECT_LT(At(picture, x, 32).b, 10);
}
