/*
 * Sets the starting alpha, then loops a fade there and back, so each restart begins at the alpha
 * where the last loop ended.
 */
#include "frame/visuals/AFKFader.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void AFKFader::Start() {
    if (!_image) _image = GetComponent<eng::Graphic>();
    if (!_image) return;
    glm::vec4 color = _image->GetColor();
    color.a = _fromAlpha;
    _image->SetColor(color);
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(eng::UiTweens::Fade(*_image, _toAlpha, _duration));
    sequence->Append(eng::UiTweens::Fade(*_image, _fromAlpha, _duration));
    sequence->SetLoops(-1, eng::LoopType::Restart);
    // The link ties the endless sequence to this component's life.
    eng::Ref<AFKFader> self(this);
    sequence->SetLink([self] { return static_cast<bool>(self); });
}
