/*
 * Draws small UI trees into a 64 x 64 window through the GLES backend, reads the pixels back and
 * compares single ones with exact colours. The fixture builds a canvas with a centred 32 x 32
 * rectangle; a test hangs masks and images on it, then calls Render(), which lays out, batches,
 * draws and reads back in one go. Because layout is redone there, a test may change the tree
 * between two renders. The pointer test needs no window and checks with taps that a mask also
 * limits where a press lands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/GlesRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatch.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/Sanitizers.h"
#include "support/UiTestApp.h"

namespace {

// An image that asks for the "not equal" stencil compare: it covers all but the mask's hole.
class OutsideImage : public eng::Image {
public:
    // Each call builds a new material, so the changed compare stays with this image's draw.
    std::shared_ptr<eng::Material> MaterialForRendering() override {
        auto material = std::make_shared<eng::Material>("Unlit");
        material->SetFloat("_StencilComp", static_cast<float>(eng::RectMask::STENCIL_COMPARE_NOT_EQUAL));
        return material;
    }
};

// The UI of a 64 x 64 screen drawn through the real GLES path and read back.
class MaskedUi : public ::testing::Test {
protected:
    // A skip here still lets TearDown run, where resetting the empty pointers does nothing.
    void SetUp() override {
#if WW_ADDRESS_SANITIZER
        GTEST_SKIP() << "the GL driver's own allocations are not ours to track";
#endif
        std::string error;
        _window = eng::Window::Create("test", 64, 64, error);
        // A machine that cannot open a window skips the test, whereas a backend that is not ready
        // on an open window fails it.
        if (!_window) GTEST_SKIP() << error;
        _backend = std::make_unique<eng::GlesRenderBackend>(*_window);
        ASSERT_TRUE(_backend->Ready()) << _backend->Error();
        eng::Screen::SetSize(64, 64);
        Canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
        // With the reference equal to the screen, one canvas unit is one pixel, so the 32 x 32
        // view covers pixels 16 to 48 both ways.
        Canvas->ReferenceResolution = {64, 64};
        // A 32 x 32 window in the middle of the screen.
        View = eng::UiFactory::CreateRect("View", &Canvas->GetTransform(), {32, 32});
    }
    void TearDown() override {
        // The backend was built on the window, so it has to go first.
        _backend.reset();
        _window.reset();
    }
    // As large as the screen: centred in the view, it reaches 16 pixels past each of the view's
    // sides.
    static eng::Image* Fill(const char* name, eng::Transform* parent, glm::vec4 color) {
        return eng::UiFactory::CreateImage(name, parent, "", color, {64, 64});
    }
    std::vector<uint8_t> Render() {
        eng::Canvas::ForceUpdateCanvases();
        eng::UiBatch batch;
        eng::UiSystem::PopulateCanvases(batch);
        eng::CameraView camera;
        camera.ClearColor = {0, 0, 0, 1};
        _backend->BeginFrame(64, 64);
        // There are no meshes to draw; the call hands over the black clear colour that the BLACK
        // expectations rely on.
        _backend->DrawMeshes(camera, {}, {});
        _backend->DrawUi(batch, eng::SpriteLibrary::Instance().Atlas());
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(_backend->ReadPixels(pixels, w, h));
        _backend->EndFrame();
        return pixels;
    }
    // Four bytes a pixel, rows counted from the bottom, alpha left out: (14, 32) starts at byte
    // (32 * 64 + 14) * 4 = 8248.
    static glm::ivec3 At(const std::vector<uint8_t>& p, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 64 + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }

    // Built before SetUp runs, so the application exists when the canvas is created, and destroyed
    // after the window and backend declared below it.
    uitest::UiTestApp Ui;
    eng::Canvas* Canvas = nullptr;
    eng::RectTransform* View = nullptr;

private:
    std::unique_ptr<eng::Window> _window;
    std::unique_ptr<eng::GlesRenderBackend> _backend;
};

const glm::ivec3 BLACK(0, 0, 0), RED(255, 0, 0), GREEN(0, 255, 0);

}  // namespace

TEST_F(MaskedUi, ContentIsCutToTheMasksRectangle) {
    Fill("Content", View, {1, 0, 0, 1});
    // The control: it proves the content reaches this corner, so black pixels later come from the
    // mask.
    EXPECT_EQ(At(Render(), 2, 2), RED) << "unmasked, the content spills over the whole screen";
    View->GetGameObject().AddComponent<eng::RectMask>();
    const auto pixels = Render();
    EXPECT_EQ(At(pixels, 32, 32), RED);
    EXPECT_EQ(At(pixels, 17, 17), RED) << "just inside the window";
    EXPECT_EQ(At(pixels, 14, 32), BLACK) << "just outside, left";
    EXPECT_EQ(At(pixels, 32, 50), BLACK) << "outside, above";
}

TEST_F(MaskedUi, AnInvertedMaterialDrawsAllButTheHole) {
    View->GetGameObject().AddComponent<eng::RectMask>();
    // Put together by hand because Fill creates a plain eng::Image, without the overridden
    // material.
    eng::GameObject* object = eng::GameObject::CreateWith<eng::RectTransform>("Shade", View);
    auto* outside = object->AddComponent<OutsideImage>();
    outside->SetColor({0, 1, 0, 1});
    outside->GetRectTransform().SetSizeDelta({64, 64});
    const auto pixels = Render();
    EXPECT_EQ(At(pixels, 2, 2), GREEN);
    EXPECT_EQ(At(pixels, 60, 32), GREEN);
    EXPECT_EQ(At(pixels, 32, 32), BLACK) << "the hole";
    EXPECT_EQ(At(pixels, 18, 45), BLACK) << "the hole's top-left corner";
}

TEST_F(MaskedUi, NestedMasksDrawTheirOverlapAlsoIntoSortingCanvases) {
    View->GetGameObject().AddComponent<eng::RectMask>();
    eng::RectTransform* inner = eng::UiFactory::CreateRect("Inner", View, {32, 32});
    // Inner now covers x from 32 to 64 and the view 16 to 48, so they share 32 to 48: x = 40 is in
    // both, 24 in the view alone, 52 in Inner alone.
    inner->SetAnchoredPosition({16, 0});  // the right half hangs out of the window
    inner->GetGameObject().AddComponent<eng::RectMask>();
    // A canvas with its own sorting order below both masks: the content must still be cut by them.
    eng::Canvas* sorted = eng::UiFactory::CreateCanvas("Sorted", 5, inner);
    Fill("Content", &sorted->GetTransform(), {1, 0, 0, 1});
    const auto pixels = Render();
    EXPECT_EQ(At(pixels, 40, 32), RED) << "inside both";
    EXPECT_EQ(At(pixels, 24, 32), BLACK) << "inside the outer window only";
    EXPECT_EQ(At(pixels, 52, 32), BLACK) << "inside the inner mask only";
}

TEST(RectMaskPointer, WhatIsCutAwayTakesNoPress) {
    uitest::UiTestApp ui;
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Canvas", 0);
    eng::RectTransform* view = eng::UiFactory::CreateRect("View", &canvas->GetTransform(), {400, 400});
    view->GetGameObject().AddComponent<eng::RectMask>();
    // A button straddling the window's lower edge (the screen is 1080 x 1920, the window in its middle).
    eng::Image* image = eng::UiFactory::CreateImage("Button", view, "", glm::vec4(1.0f), {200, 200});
    // The view covers y from 760 to 1160 and the button, centred on 760, from 660 to 860. The tap
    // at 810 hits both; the one at 710 is on the button but below the view.
    image->GetRectTransform().SetAnchoredPosition({0, -200});
    auto* button = image->GetGameObject().AddComponent<eng::Button>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    ui.App.RunFrame();
    ui.Tap({540, 960 - 150});
    EXPECT_EQ(clicks, 1) << "the visible half";
    ui.Tap({540, 960 - 250});
    EXPECT_EQ(clicks, 1) << "the half cut away";
}

TEST_F(MaskedUi, ATextureRectangleShiftedByHalfShowsTheSpritesHalvesSwapped) {
    // 16 x 1 pixels: red on the left half, green on the right.
    std::vector<uint8_t> rgba(16 * 4, 255);
    // Alpha keeps the 255 the buffer was filled with, so the sprite is opaque.
    for (int x = 0; x < 16; ++x) {
        rgba[x * 4 + 0] = x < 8 ? 255 : 0;
        rgba[x * 4 + 1] = x < 8 ? 0 : 255;
        rgba[x * 4 + 2] = 0;
    }
    ASSERT_NE(eng::SpriteLibrary::Instance().Register("test_halves", 16, 1, rgba), nullptr);
    eng::Image* image = eng::UiFactory::CreateImage("Scrolled", &Canvas->GetTransform(), "test_halves",
                                                    glm::vec4(1.0f), {64, 64});
    auto pixels = Render();
    EXPECT_EQ(At(pixels, 16, 32), RED);
    EXPECT_EQ(At(pixels, 48, 32), GREEN);
    // U now runs from 0.5 to 1.5 over the 64 pixels. Pixel 16 reads about 0.75, in the green half;
    // pixel 48 reads about 1.25, which wraps to 0.25, in the red half.
    image->SetUvRect({0.5f, 0, 1, 1});
    pixels = Render();
    EXPECT_EQ(At(pixels, 16, 32), GREEN) << "the right half now shows first";
    EXPECT_EQ(At(pixels, 48, 32), RED) << "and the sprite repeats after it";
}
