/*
 * Keeps one static list of volumes: enabling appends a volume, disabling takes it out, and the
 * renderer walks the list to gather effect strengths.
 */
#include "engine/render/QualityPostProcessVolume.h"

#include <algorithm>

namespace eng {

namespace {

std::vector<QualityPostProcessVolume*>& Volumes() {
    static std::vector<QualityPostProcessVolume*> volumes;
    return volumes;
}

}  // namespace

QualityPostProcessVolume::Effect* QualityPostProcessVolume::Find(const std::string& name) {
    // The match is exact and the first hit wins, so "Vignette" does not find "Vignette(Clone)".
    for (Effect& effect : Profile)
        if (effect.Name == name) return &effect;
    return nullptr;
}

const std::vector<QualityPostProcessVolume*>& QualityPostProcessVolume::AllVolumes() {
    return Volumes();
}

void QualityPostProcessVolume::OnEnable() {
    Volumes().push_back(this);
}

void QualityPostProcessVolume::OnDisable() {
    std::erase(Volumes(), this);
}

}  // namespace eng
