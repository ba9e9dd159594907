#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Gizmos.h"
#include "engine/render/RenderTypes.h"

namespace eng {

class UiBatch;
class TextureAtlas;

/// Where frames are drawn: the GLES3 window or nowhere (headless). Calls come in the order
/// BeginFrame, any number of Draw calls, optionally ReadPixels, EndFrame.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    /// Draws the 3D pass of the following frames at this fraction of the frame's size per axis (0..1],
    /// scaled up to the full frame before the UI; backends that draw nothing ignore it.
    virtual void SetSceneScale(float x, float y) {
        (void)x;
        (void)y;
    }
    /// Starts a frame of `width` x `height` pixels.
    virtual void BeginFrame(int width, int height) = 0;
    /// Clears depth, and colour when the camera asks, then draws the meshes it sees.
    virtual void DrawMeshes(const CameraView& camera, const FrameLighting& lighting,
                            const std::vector<MeshDraw>& draws) = 0;
    /// Draws transparent world geometry (particle quads in `batch`, whose matrices are the camera's) and
    /// debug `lines` over the meshes of the camera's pass just drawn: depth tested against those meshes,
    /// writing no depth, blended. Backends that draw nothing ignore it.
    virtual void DrawWorldOverlay(const CameraView& camera, const UiBatch& batch,
                                  const std::vector<Gizmos::Line>& lines, TextureAtlas& atlas) {
        (void)camera;
        (void)batch;
        (void)lines;
        (void)atlas;
    }
    /// Draws the UI geometry with the shared atlas over what is drawn.
    virtual void DrawUi(const UiBatch& batch, TextureAtlas& atlas) = 0;
    /// Reads the frame drawn so far as RGBA8, first row on top; false when nothing can be read.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    /// Shows the frame.
    virtual void EndFrame() = 0;
    /// Draw calls issued since the last BeginFrame.
    virtual int DrawCalls() const = 0;
};

}  // namespace eng
