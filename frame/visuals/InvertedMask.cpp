/*
 * Hands out one lazily cloned material by shared pointer, so a caller's change to it lasts into
 * later calls.
 */
#include "frame/visuals/InvertedMask.h"

#include "engine/render/Material.h"

std::shared_ptr<eng::Material> InvertedMask::MaterialForRendering() {
    if (!_inverted) {
        _inverted = eng::Material("Unlit").Clone();
        _inverted->SetFloat("_StencilComp", 6.0f);  // the compare function "not equal"
    }
    return _inverted;
}
