/*
 * Checks the field of view that keeps the horizontal view on narrower screens. With the half
 * angle's tangent, tan(30) * 1080 / 1920 = 0.325, which is 35.98 degrees across.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "frame/visuals/CameraConstantWidth.h"

TEST(CameraConstantWidth, KeepsReferenceWidthOnTallerScreens) {
    eng::Application app(eng::Application::HeadlessOptions());
    app.Boot();
    eng::GameObject* object = eng::GameObject::Create("Camera");
    auto* camera = object->AddComponent<eng::Camera>();
    camera->FieldOfView = 60.0f;
    auto* fit = object->AddComponent<CameraConstantWidth>();
    fit->Start();
    EXPECT_NEAR(fit->HorizontalFov(), 35.98f, 0.01f);
    const float aspect = 1080.0f / 2340.0f;
    struct Case {
        float w;
        float fov;
    };
    // At 0 the width is kept: 0.325 / 0.4615 = 0.704, or 70.26 degrees. At 1 the height is kept at
    // 60, and 0.5 gives their mean.
    for (auto [w, fov] : {Case{0.0f, 70.26f}, Case{1.0f, 60.0f}, Case{0.5f, 65.13f}}) {
        fit->widthOrHeight = w;
        EXPECT_NEAR(fit->FieldOfViewFor(aspect), fov, 0.01f) << w;
    }
    for (float w : {0.0f, 0.3f, 1.0f}) {
        fit->widthOrHeight = w;
        EXPECT_FLOAT_EQ(fit->OrthographicSizeFor(1080.0f / 1920.0f), 5.0f);
    }
}
