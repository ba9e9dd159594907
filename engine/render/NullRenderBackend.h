#pragma once

#include "engine/render/IRenderBackend.h"
#include "engine/render/InstanceBatches.h"

namespace eng {

/// The headless backend: draws nothing, but counts what it would draw so that tests and
/// benchmarks can check batching.
class NullRenderBackend : public IRenderBackend {
public:
    void BeginFrame(int width, int height) override;
    void DrawMeshes(const CameraView& camera, const FrameLighting& lighting,
                    const std::vector<MeshDraw>& draws) override;
    void DrawUi(const UiBatch& batch, TextureAtlas& atlas) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    void EndFrame() override;
    int DrawCalls() const override { return _drawCalls; }
    /// Frames ended so far.
    int Frames() const { return _frames; }
    /// UI vertices submitted in the current frame.
    size_t UiVertices() const { return _uiVertices; }

private:
    InstanceBatches _batches;
    int _drawCalls = 0;
    int _frames = 0;
    size_t _uiVertices = 0;
};

}  // namespace eng
