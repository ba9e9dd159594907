/*
 * Renders a scene through a backend that records what it is given, to see which pass receives
 * particles and debug lines. RenderSystem calls the registered world pass with a batch and the
 * camera, then hands that batch and the gizmo lines to DrawWorldOverlay. Gizmos keep their lines
 * and drawers in static state shared by the whole process, so the test resets them before and
 * after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/ParticleRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiBatch.h"

namespace {

// Keeps what each camera's world pass handed over.
class WorldRecorder : public eng::NullRenderBackend {
public:
    struct Pass {
        std::size_t Quads = 0;
        std::vector<eng::Gizmos::Line> Lines;
    };
    void DrawWorldOverlay(const eng::CameraView&, const eng::UiBatch& batch,
                          const std::vector<eng::Gizmos::Line>& lines, eng::TextureAtlas&) override {
        // The lines are copied, because they last for one frame and the test reads them after
        // rendering. Four vertices make one quad.
        Passes->push_back({batch.Vertices().size() / 4, lines});
    }
    void DrawUi(const eng::UiBatch& batch, eng::TextureAtlas& atlas) override {
        UiVertices = batch.Vertices().size();
        NullRenderBackend::DrawUi(batch, atlas);
    }
    std::shared_ptr<std::vector<Pass>> Passes = std::make_shared<std::vector<Pass>>();
    std::size_t UiVertices = 0;
};

}  // namespace

TEST(RenderWorldPass, ParticlesAndDebugLinesGoToTheCamerasWorldPassNotTheUi) {
    eng::Application app{eng::Application::HeadlessOptions()};
    eng::Gizmos::Reset();
    auto backend = std::make_unique<WorldRecorder>();
    // The render system takes ownership of the backend, so this pointer is good for as long as
    // render lives.
    WorldRecorder* recorder = backend.get();
    eng::RenderSystem render(std::move(backend));
    // The lookup runs at each render, so it finds the sparks although they are created after this
    // call.
    render.AddWorldPass([](eng::UiBatch& batch, const eng::Camera& camera) {
        eng::ParticleRenderer::Populate(batch, {eng::SceneManager::FindObjectOfType<eng::ParticleSystem>()},
                                        camera, eng::Sprite{});
    });
    auto* camera = eng::GameObject::Create("camera")->AddComponent<eng::Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* sparks = eng::GameObject::Create("sparks")->AddComponent<eng::ParticleSystem>();
    sparks->Burst = 3;
    sparks->RateOverTime = 0.0f;
    sparks->Play(false);
    // A step of zero length is enough to release the burst of three.
    sparks->Simulate(0.0f);
    // The drawer is not run here but during each render. The line below is queued at once and
    // therefore comes first in the recorded list, although it is written later.
    const int drawer = eng::Gizmos::AddDrawer([] { eng::Gizmos::DrawLine({0, 0, 0}, {0, 1, 0}); });
    eng::Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});  // from game code, between two frames

    render.Render();
    // One camera gives one world pass per render.
    ASSERT_EQ(recorder->Passes->size(), 1u);
    EXPECT_EQ((*recorder->Passes)[0].Quads, 3u);
    ASSERT_EQ((*recorder->Passes)[0].Lines.size(), 2u) << "the game's line and the drawer's";
    EXPECT_EQ((*recorder->Passes)[0].Lines[0].To, glm::vec3(1, 0, 0));
    EXPECT_EQ(recorder->UiVertices, 0u) << "nothing of the world in the UI pass";

    render.Render();  // the game's line was for one frame; the drawer draws again
    ASSERT_EQ(recorder->Passes->size(), 2u);
    ASSERT_EQ((*recorder->Passes)[1].Lines.size(), 1u);
    EXPECT_EQ((*recorder->Passes)[1].Lines[0].To, glm::vec3(0, 1, 0));
    // Registered drawers outlive a render, so this one is taken out by its id before other tests
    // run.
    eng::Gizmos::RemoveDrawer(drawer);
    eng::Gizmos::Reset();
}
