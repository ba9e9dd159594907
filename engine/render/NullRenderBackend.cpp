/*
 * Counts draw calls and UI vertices without touching a graphics API; BeginFrame resets both
 * counts, while the frame total keeps growing.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/UiBatch.h"

namespace eng {

void NullRenderBackend::BeginFrame(int, int) {
    _drawCalls = 0;
    _uiVertices = 0;
}

void NullRenderBackend::DrawMeshes(const CameraView&, const FrameLighting&,
                                   const std::vector<MeshDraw>& draws) {
    // The window draws each batch in one instanced call.
    _batches.Build(draws);
    // Added rather than assigned, so several camera passes in one frame sum up.
    _drawCalls += static_cast<int>(_batches.Batches().size());
}

void NullRenderBackend::DrawUi(const UiBatch& batch, TextureAtlas&) {
    for (const auto& command : batch.Commands()) {
        // Commands without indices would draw nothing and are not counted.
        if (command.IndexCount > 0) ++_drawCalls;
    }
    _uiVertices += batch.Vertices().size();
}

bool NullRenderBackend::ReadPixels(std::vector<uint8_t>&, int&, int&) {
    return false;
}

void NullRenderBackend::EndFrame() {
    ++_frames;
}

}  // namespace eng
