#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlesRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatch.h"
#include "engine/render/Window.h"

// Draws through the real GLES3 path under SDL's offscreen driver and reads the pixels back.
TEST(GlesBackend, DrawsALitMeshAndAUiQuad) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations are not ours to track";
#endif
    std::string error;
    auto window = eng::Window::Create("test", 64, 64, error);
    if (!window) GTEST_SKIP() << error;
    eng::GlesRenderBackend backend(*window);
    ASSERT_TRUE(backend.Ready()) << backend.Error();
    backend.BeginFrame(64, 64);
    eng::CameraView camera;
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
    const glm::vec4 uv = eng::SpriteLibrary::Instance().White().Uv;
    const glm::vec3 corners[4] = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}};
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    batch.AddQuad(corners, uvs, {0, 1, 0, 1});
    backend.DrawUi(batch, eng::SpriteLibrary::Instance().Atlas());
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(backend.ReadPixels(pixels, w, h));
    auto at = [&](int x, int y) {
        return glm::ivec3(pixels[(y * w + x) * 4], pixels[(y * w + x) * 4 + 1], pixels[(y * w + x) * 4 + 2]);
    };
    EXPECT_EQ(at(32, 32), glm::ivec3(255, 0, 0)) << "the box's face towards the camera";
    EXPECT_EQ(at(2, 2), glm::ivec3(0, 0, 255)) << "clear colour in the top-left corner";
    EXPECT_EQ(at(2, 61), glm::ivec3(0, 255, 0)) << "UI quad at the bottom-left corner";
    EXPECT_EQ(backend.DrawCalls(), 2);
    backend.EndFrame();
}
