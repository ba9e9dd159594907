#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/IRenderBackend.h"
#include "engine/render/InstanceBatches.h"

namespace eng {

class Window;

/// Draws with OpenGL ES 3.0 into a window's context: one lit shader for meshes (with the
/// unlit, dissolve and arc variants as a mode switch, and distance fog), a sky gradient, flat
/// ground shadows, a vignette and colour grade, and one batched pass for the UI.
class GlesRenderBackend : public IRenderBackend {
public:
    /// Compiles the shaders in `window`'s context; check Ready() afterwards.
    explicit GlesRenderBackend(Window& window);
    ~GlesRenderBackend() override;

    /// False when a shader failed to build; Error() says why.
    bool Ready() const { return _ready; }
    /// Why the backend is not ready.
    const std::string& Error() const { return _error; }
    /// The context's GL_RENDERER and GL_VERSION strings ("llvmpipe (LLVM 15.0.6, 256 bits)", ...).
    const std::string& Renderer() const { return _renderer; }
    const std::string& Version() const { return _version; }

    void SetSceneScale(float x, float y) override;
    void BeginFrame(int width, int height) override;
    void DrawMeshes(const CameraView& camera, const FrameLighting& lighting,
                    const std::vector<MeshDraw>& draws) override;
    void DrawWorldOverlay(const CameraView& camera, const UiBatch& batch,
                          const std::vector<Gizmos::Line>& lines, TextureAtlas& atlas) override;
    void DrawUi(const UiBatch& batch, TextureAtlas& atlas) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    void EndFrame() override;
    int DrawCalls() const override { return _drawCalls; }
    /// The last frame's draw calls by pass (the rest: sky, post effects, world overlays).
    struct PassCalls {
        int Meshes = 0;
        int Shadows = 0;
        int Ui = 0;
    };
    const PassCalls& DrawCallsByPass() const { return _passCalls; }

private:
    struct GpuMesh {
        unsigned Vao = 0, Vbo = 0, Ibo = 0;
        int Count = 0;
        /// Local bounds, to tell what stands above the ground.
        glm::vec3 Min{0.0f}, Max{0.0f};
    };
    /// What each instance of an instanced call carries (the shader's per-instance attributes).
    struct Instance {
        glm::mat4 Model;
        glm::mat3 NormalMatrix;
        glm::vec4 Emission;
    };
    /// Draws the instances in _instances of `gpu` in one call.
    void DrawInstances(const GpuMesh& gpu);
    void DrawSceneMeshes(const CameraView& camera, const FrameLighting& lighting,
                         const std::vector<MeshDraw>& draws);
    void DrawPostEffects(const CameraView& camera);
    void DrawSky(const CameraView& camera);
    /// Makes the scaled scene target `width` x `height`; false when the driver refuses it.
    bool EnsureSceneTarget(int width, int height);
    /// Scales the scene target up into the window, once per frame.
    void ResolveScene();
    void DrawShadows(const CameraView& camera, const std::vector<MeshDraw>& draws);
    const GpuMesh& Upload(const Mesh& mesh);
    void UploadAtlas(TextureAtlas& atlas);

    Window& _window;
    bool _ready = false;
    std::string _error;
    std::string _renderer;
    std::string _version;
    int _width = 0, _height = 0;
    int _drawCalls = 0;
    PassCalls _passCalls;
    unsigned _litProgram = 0, _uiProgram = 0, _skyProgram = 0, _postProgram = 0;
    unsigned _skyVao = 0;
    unsigned _instanceVbo = 0;
    InstanceBatches _batches;
    std::vector<Instance> _instances;
    /// Shadow casters of the frame by mesh id; kept so their storage is reused.
    std::map<uint64_t, std::vector<Instance>> _shadowInstances;
    float _sceneScaleX = 1.0f, _sceneScaleY = 1.0f;
    unsigned _sceneFramebuffer = 0, _sceneColor = 0, _sceneDepth = 0;
    int _sceneWidth = 0, _sceneHeight = 0;
    bool _sceneBound = false;
    unsigned _uiVao = 0, _uiVbo = 0, _uiIbo = 0;
    unsigned _atlasTexture = 0;
    uint64_t _atlasVersion = 0;
    int _atlasSize = 0;
    std::unordered_map<uint64_t, GpuMesh> _meshes;
    std::unordered_map<std::string, int> _uniforms;
    int Uniform(unsigned program, const char* name);
};

}  // namespace eng
