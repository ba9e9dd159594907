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

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t SECONDS_FROM_YEAR_ONE_TO_EPOCH = 62135596800LL;

std::string TwoDigits(std::int64_t value) {
    // Appended rather than `"0" + text`: g++ 12 warns falsely (-Wrestrict) on that inlined insert.
    std::string text = value < 10 ? "0" : "";
    text += std::to_string(value);
    return text;
}

// Upper case of one code point, for ASCII, Latin-1 and Cyrillic letters.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// Decodes the UTF-8 sequence at `i`; a broken sequence reads as its first byte.
char32_t Decode(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    length = 1;
    if (first < 0x80) return first;
    const size_t extra = (first & 0xE0) == 0xC0   ? 1
                         : (first & 0xF0) == 0xE0 ? 2
                         : (first & 0xF8) == 0xF0 ? 3
                                                  : 0;
    if (extra == 0) return first;
    char32_t code = first & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) return first;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    length = extra + 1;
    return code;
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Fills {0} and {1} of a composite format; {{ and }} stand for braces.
std::string FormatTwo(const std::string& format, const std::string& first, const std::string& second) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 3, "{0}") == 0) {
            out += first;
            i += 2;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += second;
            i += 2;
        } else if (format.compare(i, 2, "{{") == 0 || format.compare(i, 2, "}}") == 0) {
            out += format[i];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

glm::vec2 OffsetMin(const eng::RectTransform& rect) {
    return rect.GetAnchoredPosition() - rect.GetSizeDelta() * rect.GetPivot();
}

glm::vec2 OffsetMax(const eng::RectTransform& rect) {
    return rect.GetAnchoredPosition() + rect.GetSizeDelta() * (glm::vec2(1.0f) - rect.GetPivot());
}

void SetOffsetMin(eng::RectTransform& rect, glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin(rect);
    const glm::vec2 position = rect.GetAnchoredPosition() + offset * (glm::vec2(1.0f) - rect.GetPivot());
    rect.SetSizeDelta(rect.GetSizeDelta() - offset);
    rect.SetAnchoredPosition(position);
}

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

std::int64_t Extensions::InSeconds(DateTime dateTime) {
    using namespace std::chrono;
    return floor<seconds>(dateTime).time_since_epoch().count() + SECONDS_FROM_YEAR_ONE_TO_EPOCH;
}

std::string Extensions::FormatedDateTime(TimeSpan span, std::string_view spliter) {
    using namespace std::chrono;
    if (span < TimeSpan::zero()) return std::string("-").append(FormatedDateTime(-span, spliter));
    const std::int64_t totalSeconds = duration_cast<seconds>(span).count();
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t secs = totalSeconds % 60;
    const std::string separator(spliter);
    if (days > 0) {
        return std::to_string(days) + separator + std::to_string(hours) + separator + TwoDigits(minutes) +
               separator + TwoDigits(secs);
    }
    if (hours > 0)
        return std::to_string(hours) + separator + TwoDigits(minutes) + separator + TwoDigits(secs);
    return std::to_string(minutes) + separator + TwoDigits(secs);
}

std::chrono::sys_seconds Extensions::ConvertFromTimestamp(std::int64_t timestamp) {
    return std::chrono::sys_seconds(std::chrono::seconds(timestamp));
}

std::int64_t Extensions::ConvertToTimestamp(DateTime date) {
    using namespace std::chrono;
    const auto ticks = duration_cast<nanoseconds>(date.time_since_epoch()).count();
    constexpr std::int64_t PER_SECOND = 1000000000LL;
    std::int64_t whole = ticks / PER_SECOND;
    std::int64_t rest = ticks % PER_SECOND;
    if (rest < 0) {
        rest += PER_SECOND;
        --whole;
    }
    if (rest > PER_SECOND / 2 || (rest == PER_SECOND / 2 && (whole % 2) != 0)) ++whole;
    return whole;
}

std::string Extensions::Remove(const std::string& sourceString, const std::string& removeString) {
    const size_t index = sourceString.find(removeString);
    if (removeString.empty() || index == std::string::npos) return sourceString;
    return sourceString.substr(0, index) + sourceString.substr(index + removeString.size());
}

std::string Extensions::UppercaseWords(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    bool raise = true;
    for (size_t i = 0; i < value.size();) {
        size_t length = 1;
        const char32_t code = Decode(value, i, length);
        if (raise && length > 1) {
            Encode(ToUpper(code), out);
        } else if (raise) {
            out += static_cast<char>(ToUpper(static_cast<unsigned char>(value[i])));
        } else {
            out.append(value, i, length);
        }
        raise = code == U' ';
        i += length;
    }
    return out;
}

std::string Extensions::DeclOfNum(int number, const std::string& title1, const std::string& title2,
                                  const std::string& title5, const std::string& format) {
    static constexpr std::array<int, 6> CASES = {2, 0, 1, 1, 1, 2};
    const std::int64_t size = std::llabs(static_cast<long long>(number));
    const std::string* title;
    if (size % 100 > 4 && size % 100 < 20) {
        title = &title5;
    } else {
        const int form = CASES[static_cast<size_t>(std::min<std::int64_t>(size % 10, 5))];
        title = form == 0 ? &title1 : form == 1 ? &title2 : &title5;
    }
    return FormatTwo(format, std::to_string(number), *title);
}

float Extensions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    const float t = oldMin == oldMax ? 0.0f : std::clamp((value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
    return newMin + (newMax - newMin) * t;
}

int Extensions::Remap(int value, int oldMin, int oldMax, int newMin, int newMax) {
    return static_cast<int>(Remap(static_cast<float>(value), static_cast<float>(oldMin),
                                  static_cast<float>(oldMax), static_cast<float>(newMin),
                                  static_cast<float>(newMax)));
}

bool Extensions::RandomBool(float probability) {
    const float p = std::clamp(probability, 0.0f, 1.0f);
    // The draw includes 1, so certainty has to be answered without it.
    if (p >= 1.0f) return true;
    return eng::Random::Value() < p;
}

int Extensions::RandomSign(float probability) {
    return RandomBool(probability) ? 1 : -1;
}

int Extensions::RandomRangeWithout(int min, int max, int exclusion) {
    const bool excludedInside = exclusion >= min && exclusion < max;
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
    transform.SetParent(parent, true);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

eng::RectTransform* Extensions::GetRectTransform(const eng::Component& component) {
    return dynamic_cast<eng::RectTransform*>(&component.GetTransform());
}

eng::RectTransform& Extensions::SetLeft(eng::RectTransform& rect, float left) {
    SetOffsetMin(rect, glm::vec2(left, OffsetMin(rect).y));
    return rect;
}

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
    const std::vector<eng::Transform*> children = transform.Children();
    for (eng::Transform* child : children) eng::Destroy(&child->GetGameObject());
}

int Extensions::GetParentsCount(const eng::Transform& transform) {
    int count = 0;
    for (const eng::Transform* parent = transform.GetParent(); parent != nullptr;
         parent = parent->GetParent()) {
        ++count;
    }
    return count;
}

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
glm::vec3 Extensions::YtoZ(const glm::vec2& vector) {
    return glm::vec3(vector.x, 0.0f, vector.y);
}
glm::vec2 Extensions::Abs(const glm::vec2& vector) {
    return glm::vec2(std::abs(vector.x), std::abs(vector.y));
}
glm::vec3 Extensions::Abs(const glm::vec3& vector) {
    return glm::vec3(std::abs(vector.x), std::abs(vector.y), std::abs(vector.z));
}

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

eng::Routine Extensions::WaitAll(eng::Component& behaviour, std::vector<eng::Routine> routines) {
    std::vector<eng::RoutineHandle> handles;
    handles.reserve(routines.size());
    for (eng::Routine& routine : routines) handles.push_back(behaviour.StartRoutine(std::move(routine)));
    return WaitOneAfterAnother(std::move(handles));
}

eng::Routine Extensions::WaitOneAfterAnother(std::vector<eng::RoutineHandle> handles) {
    for (const eng::RoutineHandle& handle : handles) {
        if (handle.IsRunning()) co_yield handle;
    }
}

std::string Extensions::FormatNumber(double value, bool singlePrecision) {
    std::array<char, 64> buffer{};
    const auto result = singlePrecision ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                        static_cast<float>(value))
                                        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

namespace {

std::function<float(float)> CurveEase(const eng::AnimationCurve* curve) {
    if (!curve) return [](float t) { return t; };
    const eng::AnimationCurve copy = *curve;
    return [copy](float t) { return copy.Evaluate(t); };
}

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

std::unique_ptr<eng::Texture2D> Extensions::CreateReadableTexture(const eng::Sprite& sprite) {
    return eng::Texture2D::CopyFrom(eng::SpriteLibrary::Instance().Atlas(), sprite.Rect.X, sprite.Rect.Y,
                                    sprite.Rect.Width, sprite.Rect.Height);
}

std::unique_ptr<eng::Texture2D> Extensions::MyResize(const eng::Texture2D& sourceTexture, int newWidth,
                                                     int newHeight) {
    return sourceTexture.CropAndScale(newWidth, newHeight);
}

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
    d = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec3(0.0f);
    const glm::vec3 side = glm::cross(d, glm::vec3(0.0f, 0.0f, 1.0f));
    for (int i = 0; i < n; ++i) {
        const glm::vec3 offset =
            side * (0.99f * width * (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f));
        eng::Gizmos::DrawLine(camera->ScreenToWorldPoint(a + offset), camera->ScreenToWorldPoint(b + offset));
    }
}
