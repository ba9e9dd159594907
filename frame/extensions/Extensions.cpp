/*
 * Collects stateless helpers for ranges, random draws, object activation and hierarchy, rect
 * edges, vectors, routines, blend-shape tweens, textures and gizmo lines. The four rect setters go
 * through offset helpers that convert between edges and the stored position and size. The
 * blend-shape overloads meet in BlendShapeTween, and WaitAll starts its routines before handing
 * their handles to WaitOneAfterAnother.
 */
#include "frame/extensions/Extensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

// Works the lower left offset back from position, size and pivot: position (0, 0), size (100, 40)
// and pivot (0.5, 0.5) give (-50, -20).
glm::vec2 OffsetMin(const eng::RectTransform& rect) {
    return rect.GetAnchoredPosition() - rect.GetSizeDelta() * rect.GetPivot();
}

glm::vec2 OffsetMax(const eng::RectTransform& rect) {
    return rect.GetAnchoredPosition() + rect.GetSizeDelta() * (glm::vec2(1.0f) - rect.GetPivot());
}

// Moves the lower left corner while the upper right one stays. The size loses the offset and the
// position takes the share 1 - pivot: with size 100, pivot 0.5 and position 0, moving the left
// edge from -50 to -30 gives size 80 and position 10, so the right edge is still at 50.
void SetOffsetMin(eng::RectTransform& rect, glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin(rect);
    const glm::vec2 position = rect.GetAnchoredPosition() + offset * (glm::vec2(1.0f) - rect.GetPivot());
    rect.SetSizeDelta(rect.GetSizeDelta() - offset);
    rect.SetAnchoredPosition(position);
}

// Mirror of SetOffsetMin: the size gains the offset and the position takes the pivot's share.
// Moving the right edge from 50 to 70 gives size 120 and position 10, which leaves the left edge
// at -50.
void SetOffsetMax(eng::RectTransform& rect, glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax(rect);
    const glm::vec2 position = rect.GetAnchoredPosition() + offset * rect.GetPivot();
    rect.SetSizeDelta(rect.GetSizeDelta() + offset);
    rect.SetAnchoredPosition(position);
}

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Clamps the share of the old range, so values outside it land on a new bound: from 0..10 to
// 100..200, 5 gives 150 and 15 gives 200. Equal old bounds give newMin instead of a division by
// zero.
float Extensions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    const float t = oldMin == oldMax ? 0.0f : std::clamp((value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
    return newMin + (newMax - newMin) * t;
}

// Computes in floats and drops the fraction: 1 from 0..3 to 0..10 is 3.33 and gives 3.
int Extensions::Remap(int value, int oldMin, int oldMax, int newMin, int newMax) {
    return static_cast<int>(Remap(static_cast<float>(value), static_cast<float>(oldMin),
                                  static_cast<float>(oldMax), static_cast<float>(newMin),
                                  static_cast<float>(newMax)));
}

bool Extensions::RandomBool(float probability) {
    const float p = std::clamp(probability, 0.0f, 1.0f);
    // The draw includes 1, so certainty has to be answered without it.
    if (p >= 1.0f) return true;
    // The strict comparison keeps probability 0 false even when the draw is 0.
    return eng::Random::Value() < p;
}

int Extensions::RandomSign(float probability) {
    return RandomBool(probability) ? 1 : -1;
}

// Takes max as exclusive and needs a single draw, with no retries. For 0 to 5 without 2 it draws
// from 0..3 and moves 2 and 3 up by one, so the results are 0, 1, 3 and 4.
int Extensions::RandomRangeWithout(int min, int max, int exclusion) {
    const bool excludedInside = exclusion >= min && exclusion < max;
    // Counted in 64 bits, because max - min can exceed an int when the bounds have opposite signs.
    const std::int64_t allowed = static_cast<std::int64_t>(max) - min - (excludedInside ? 1 : 0);
    if (allowed <= 0) throw std::invalid_argument("The range has no value other than the exclusion.");
    if (!excludedInside) return eng::Random::Range(min, max);
    const int r = eng::Random::Range(min, max - 1);
    return r >= exclusion ? r + 1 : r;
}

float Extensions::GetRandom(const glm::vec2& vector) {
    return eng::Random::Range(vector.x, vector.y);
}

glm::vec4 Extensions::RandomColor() {
    // Drawn into locals because C++ leaves the evaluation order of arguments open; this way red,
    // green and blue take the draws in a fixed order.
    const float r = eng::Random::Range(0.0f, 1.0f);
    const float g = eng::Random::Range(0.0f, 1.0f);
    const float b = eng::Random::Range(0.0f, 1.0f);
    return glm::vec4(r, g, b, 1.0f);
}

void Extensions::SetActive(eng::Component* component) {
    if (component != nullptr) component->GetGameObject().SetActive(true);
}

void Extensions::SetInactive(eng::Component* component) {
    if (component != nullptr) component->GetGameObject().SetActive(false);
}

void Extensions::SetActive(eng::GameObject* object) {
    if (object != nullptr) object->SetActive(true);
}

void Extensions::SetInactive(eng::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}

void Extensions::SetToParent(eng::Transform& transform, eng::Transform* parent) {
    // The parent comes first, since the local position and rotation reset below are relative to
    // it.
    transform.SetParent(parent, true);
    transform.SetLocalPosition(glm::vec3(0.0f));
    // The glm constructor takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Gives null when the component's transform is not a RectTransform.
eng::RectTransform* Extensions::GetRectTransform(const eng::Component& component) {
    return dynamic_cast<eng::RectTransform*>(&component.GetTransform());
}

// The left inset is the offset itself; y is read back so that only this edge moves.
eng::RectTransform& Extensions::SetLeft(eng::RectTransform& rect, float left) {
    SetOffsetMin(rect, glm::vec2(left, OffsetMin(rect).y));
    return rect;
}

// Offsets grow to the right while the inset grows inwards, hence the minus: an inset of 10 becomes
// an offset of -10. SetTop does the same for y.
eng::RectTransform& Extensions::SetRight(eng::RectTransform& rect, float right) {
    SetOffsetMax(rect, glm::vec2(-right, OffsetMax(rect).y));
    return rect;
}

eng::RectTransform& Extensions::SetTop(eng::RectTransform& rect, float top) {
    SetOffsetMax(rect, glm::vec2(OffsetMax(rect).x, -top));
    return rect;
}

eng::RectTransform& Extensions::SetBottom(eng::RectTransform& rect, float bottom) {
    SetOffsetMin(rect, glm::vec2(OffsetMin(rect).x, bottom));
    return rect;
}

void Extensions::DestroyAllChild(eng::Transform& transform) {
    // A copy of the list, so destroying children cannot disturb the loop.
    const std::vector<eng::Transform*> children = transform.Children();
    for (eng::Transform* child : children) eng::Destroy(&child->GetGameObject());
}

// Counts the steps up to the root: 0 for the root itself, 2 for a grandchild of it.
int Extensions::GetParentsCount(const eng::Transform& transform) {
    int count = 0;
    for (const eng::Transform* parent = transform.GetParent(); parent != nullptr;
         parent = parent->GetParent()) {
        ++count;
    }
    return count;
}

// Tests one bit of the mask: 5 includes layers 0 and 2. The layer wraps at 32, so 33 tests bit 1
// and the shift stays defined.
bool Extensions::Includes(std::int32_t mask, int layer) {
    // Unsigned, so that layer 31 (the sign bit) reads as set like any other.
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
    return (static_cast<std::uint32_t>(mask) & bit) != 0;
}

bool Extensions::Excludes(std::int32_t mask, int layer) {
    return !Includes(mask, layer);
}

glm::vec4 Extensions::WithAlpha(const glm::vec4& color, float alpha) {
    return glm::vec4(color.r, color.g, color.b, alpha);
}
glm::vec3 Extensions::WithX(const glm::vec3& vector, float value) {
    return glm::vec3(value, vector.y, vector.z);
}
glm::vec3 Extensions::WithY(const glm::vec3& vector, float value) {
    return glm::vec3(vector.x, value, vector.z);
}
glm::vec3 Extensions::WithZ(const glm::vec3& vector, float value) {
    return glm::vec3(vector.x, vector.y, value);
}
glm::vec3 Extensions::AddX(const glm::vec3& vector, float value) {
    return vector + glm::vec3(value, 0.0f, 0.0f);
}
glm::vec3 Extensions::AddY(const glm::vec3& vector, float value) {
    return vector + glm::vec3(0.0f, value, 0.0f);
}
glm::vec3 Extensions::AddZ(const glm::vec3& vector, float value) {
    return vector + glm::vec3(0.0f, 0.0f, value);
}
// Lays a flat vector on the plane y = 0: (3, 4) becomes (3, 0, 4).
glm::vec3 Extensions::YtoZ(const glm::vec2& vector) {
    return glm::vec3(vector.x, 0.0f, vector.y);
}
glm::vec2 Extensions::Abs(const glm::vec2& vector) {
    return glm::vec2(std::abs(vector.x), std::abs(vector.y));
}
glm::vec3 Extensions::Abs(const glm::vec3& vector) {
    return glm::vec3(std::abs(vector.x), std::abs(vector.y), std::abs(vector.z));
}

// Floors before the cast, which alone would go toward zero: -1.2 gives -2, not -1.
glm::ivec2 Extensions::FloorToInt(const glm::vec2& v) {
    return glm::ivec2(static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)));
}
glm::ivec3 Extensions::FloorToInt(const glm::vec3& v) {
    return glm::ivec3(static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
                      static_cast<int>(std::floor(v.z)));
}
glm::ivec2 Extensions::CeilToInt(const glm::vec2& v) {
    return glm::ivec2(static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y)));
}
glm::ivec3 Extensions::CeilToInt(const glm::vec3& v) {
    return glm::ivec3(static_cast<int>(std::ceil(v.x)), static_cast<int>(std::ceil(v.y)),
                      static_cast<int>(std::ceil(v.z)));
}
glm::ivec2 Extensions::RoundToInt(const glm::vec2& v) {
    return glm::ivec2(RoundHalfEven(v.x), RoundHalfEven(v.y));
}
glm::ivec3 Extensions::RoundToInt(const glm::vec3& v) {
    return glm::ivec3(RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z));
}

// An ordinary function, not a coroutine, so the routines are started during this call; only the
// waiting is left to the routine it returns.
eng::Routine Extensions::WaitAll(eng::Component& behaviour, std::vector<eng::Routine> routines) {
    std::vector<eng::RoutineHandle> handles;
    handles.reserve(routines.size());
    for (eng::Routine& routine : routines) handles.push_back(behaviour.StartRoutine(std::move(routine)));
    return WaitOneAfterAnother(std::move(handles));
}

// Takes the handles by value, so the coroutine keeps them across its suspensions after WaitAll has
// returned. Waiting in turn lasts about as long as the slowest: with 3, 1 and 2 seconds, the last
// two have finished after the first wait and are skipped.
eng::Routine Extensions::WaitOneAfterAnother(std::vector<eng::RoutineHandle> handles) {
    for (const eng::RoutineHandle& handle : handles) {
        if (handle.IsRunning()) co_yield handle;
    }
}

namespace {

// A null curve means linear. Otherwise the function carries its own copy, so the caller's curve
// need not outlive the tween.
std::function<float(float)> CurveEase(const eng::AnimationCurve* curve) {
    if (!curve) return [](float t) { return t; };
    const eng::AnimationCurve copy = *curve;
    return [copy](float t) { return copy.Evaluate(t); };
}

// Both functions check the Ref at each step: once the renderer is gone, reads give 0 and writes
// are dropped. The caller still has to set the ease.
std::shared_ptr<eng::ValueTween<float>> BlendShapeTween(eng::MeshRenderer& renderer, int index,
                                                        float endValue, float duration) {
    eng::Ref<eng::MeshRenderer> target(&renderer);
    auto tween =
        eng::Tweens::To<float>([target, index] { return target ? target->GetBlendShapeWeight(index) : 0.0f; },
                               [target, index](const float& weight) {
                                   if (target) target->SetBlendShapeWeight(index, weight);
                               },
                               endValue, duration);
    tween->SetTarget(&renderer);
    return tween;
}

}  // namespace

// Without an index, blend shape 0 is animated.
eng::MeshRenderer& Extensions::DoBlendShape(eng::MeshRenderer& renderer, float endValue, float duration,
                                            const eng::AnimationCurve* curve) {
    return DoBlendShape(renderer, 0, endValue, duration, curve);
}

eng::MeshRenderer& Extensions::DoBlendShape(eng::MeshRenderer& renderer, int blendShapeIndex, float endValue,
                                            float duration, const eng::AnimationCurve* curve) {
    BlendShapeTween(renderer, blendShapeIndex, endValue, duration)->SetEase(CurveEase(curve));
    return renderer;
}

eng::MeshRenderer& Extensions::DoBlendShape(eng::MeshRenderer& renderer, float endValue, float duration,
                                            eng::Ease ease) {
    return DoBlendShape(renderer, 0, endValue, duration, ease);
}

eng::MeshRenderer& Extensions::DoBlendShape(eng::MeshRenderer& renderer, int blendShapeIndex, float endValue,
                                            float duration, eng::Ease ease) {
    BlendShapeTween(renderer, blendShapeIndex, endValue, duration)->SetEase(ease);
    return renderer;
}

// Copies the sprite's rectangle out of the shared atlas into a texture that the caller owns.
std::unique_ptr<eng::Texture2D> Extensions::CreateReadableTexture(const eng::Sprite& sprite) {
    return eng::Texture2D::CopyFrom(eng::SpriteLibrary::Instance().Atlas(), sprite.Rect.X, sprite.Rect.Y,
                                    sprite.Rect.Width, sprite.Rect.Height);
}

std::unique_ptr<eng::Texture2D> Extensions::MyResize(const eng::Texture2D& sourceTexture, int newWidth,
                                                     int newHeight) {
    return sourceTexture.CropAndScale(newWidth, newHeight);
}

// Draws a thick line as n parallel ones, spaced in screen space. A width up to 1 needs one line
// and no camera; 0 or less draws nothing.
void Extensions::DrawLine(const glm::vec3& from, const glm::vec3& to, float width) {
    const int n = static_cast<int>(std::ceil(width));
    if (n <= 0) return;
    if (n == 1) {
        eng::Gizmos::DrawLine(from, to);
        return;
    }
    eng::Camera* camera = eng::Camera::Current();
    if (!camera) {
        eng::Log::Error("Camera.current is null");
        return;
    }
    const glm::vec3 a = camera->WorldToScreenPoint(from);
    const glm::vec3 b = camera->WorldToScreenPoint(to);
    glm::vec3 d = b - a;
    // Points that nearly coincide on screen give no direction; zero keeps the offsets at zero
    // where normalising could produce NaN.
    d = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec3(0.0f);
    // The cross product with the screen's depth axis is perpendicular to the line and has no depth
    // of its own.
    const glm::vec3 side = glm::cross(d, glm::vec3(0.0f, 0.0f, 1.0f));
    for (int i = 0; i < n; ++i) {
        // Spreads the lines evenly around the centre: width 3 gives n = 3 and factors of -1.485, 0
        // and 1.485. Here n is at least 2, so n - 1 is not zero.
        const glm::vec3 offset =
            side * (0.99f * width * (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f));
        eng::Gizmos::DrawLine(camera->ScreenToWorldPoint(a + offset), camera->ScreenToWorldPoint(b + offset));
    }
}
