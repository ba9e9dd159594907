#pragma once

#include <chrono>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "frame/extensions/ColorSerializable.h"
#include "frame/extensions/QuaternionSerializable.h"
#include "frame/extensions/Vector2Serializable.h"
#include "frame/extensions/Vector3Serializable.h"

namespace eng {
class AnimationCurve;
class MeshRenderer;
struct Sprite;
class Texture2D;
class Component;
class GameObject;
class Transform;
class RectTransform;
}  // namespace eng

// Helpers on engine values, scene objects and collections. Random draws use the engine's shared
// generator unless said otherwise.
class Extensions {
public:
    Extensions() = delete;

    using DateTime = std::chrono::system_clock::time_point;
    using TimeSpan = std::chrono::nanoseconds;

    // --- time and text ---

    // Whole seconds since the start of year 1.
    static std::int64_t InSeconds(DateTime dateTime);
    // "d:h:mm:ss", "h:mm:ss" or "m:ss" with `spliter` between the numbers; a negative span is
    // written as its size with a leading "-".
    static std::string FormatedDateTime(TimeSpan span, std::string_view spliter);
    // 1970-01-01 00:00:00 plus `timestamp` seconds.
    static std::chrono::sys_seconds ConvertFromTimestamp(std::int64_t timestamp);
    // Seconds from 1970-01-01 00:00:00 to `date`, rounded to the nearest (halves to even).
    static std::int64_t ConvertToTimestamp(DateTime date);
    // The source without the first occurrence of `removeString`.
    static std::string Remove(const std::string& sourceString, const std::string& removeString);
    // Raises the first character and every character that follows a space.
    static std::string UppercaseWords(const std::string& value);
    // `format` with {0} the number and {1} the title of its plural form (1 / 2-4 / 5-20 and 0);
    // a negative number takes the form of its size.
    static std::string DeclOfNum(int number, const std::string& title1, const std::string& title2,
                                 const std::string& title5, const std::string& format);

    // --- numbers and random values ---

    // value mapped from [oldMin, oldMax] to [newMin, newMax], clamped; newMin when oldMin == oldMax.
    static float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
    // As the float form, truncated toward zero.
    static int Remap(int value, int oldMin, int oldMax, int newMin, int newMax);
    // True with the given probability: never at 0 or below, always at 1 or above.
    static bool RandomBool(float probability);
    // 1 with the given probability, else -1.
    static int RandomSign(float probability);
    // A random integer in [min, max) other than `exclusion`, all equally likely; throws
    // std::invalid_argument when no such integer exists.
    static int RandomRangeWithout(int min, int max, int exclusion);
    // A random float between x and y, both included.
    static float GetRandom(const glm::vec2& vector);
    // Random red, green and blue, alpha 1.
    static glm::vec4 RandomColor();

    // --- scene objects (null objects are skipped) ---

    static void SetActive(eng::Component* component);
    static void SetInactive(eng::Component* component);
    static void SetActive(eng::GameObject* object);
    static void SetInactive(eng::GameObject* object);
    static void SetActive(eng::Component& component) { SetActive(&component); }
    static void SetInactive(eng::Component& component) { SetInactive(&component); }
    static void SetActive(eng::GameObject& object) { SetActive(&object); }
    static void SetInactive(eng::GameObject& object) { SetInactive(&object); }
    // Moves under `parent` keeping the world position, then zeroes the local position and rotation.
    static void SetToParent(eng::Transform& transform, eng::Transform* parent);
    // The rectangle transform of the component's object, or null.
    static eng::RectTransform* GetRectTransform(const eng::Component& component);
    // Edge offsets from the anchors: left and bottom move the lower-left corner, right and top the
    // upper-right one (measured inward). Each returns the same rectangle.
    static eng::RectTransform& SetLeft(eng::RectTransform& rect, float left);
    static eng::RectTransform& SetRight(eng::RectTransform& rect, float right);
    static eng::RectTransform& SetTop(eng::RectTransform& rect, float top);
    static eng::RectTransform& SetBottom(eng::RectTransform& rect, float bottom);
    // Asks for the destruction of every present child's object (done at the end of the frame).
    static void DestroyAllChild(eng::Transform& transform);
    // Number of ancestors up to the root.
    static int GetParentsCount(const eng::Transform& transform);
    // True when bit (layer mod 32) of the mask is set.
    static bool Includes(std::int32_t mask, int layer);
    static bool Excludes(std::int32_t mask, int layer);

    // --- vectors and colours ---

    static glm::vec4 WithAlpha(const glm::vec4& color, float alpha);
    static glm::vec3 WithX(const glm::vec3& vector, float value);
    static glm::vec3 WithY(const glm::vec3& vector, float value);
    static glm::vec3 WithZ(const glm::vec3& vector, float value);
    static glm::vec3 AddX(const glm::vec3& vector, float value);
    static glm::vec3 AddY(const glm::vec3& vector, float value);
    static glm::vec3 AddZ(const glm::vec3& vector, float value);
    // (x, 0, y).
    static glm::vec3 YtoZ(const glm::vec2& vector);
    static glm::vec2 Abs(const glm::vec2& vector);
    static glm::vec3 Abs(const glm::vec3& vector);
    static glm::ivec2 FloorToInt(const glm::vec2& vector);
    static glm::ivec3 FloorToInt(const glm::vec3& vector);
    static glm::ivec2 CeilToInt(const glm::vec2& vector);
    static glm::ivec3 CeilToInt(const glm::vec3& vector);
    // Halves go to the even neighbour.
    static glm::ivec2 RoundToInt(const glm::vec2& vector);
    static glm::ivec3 RoundToInt(const glm::vec3& vector);
    static ColorSerializable ToColorSerializable(const glm::vec4& color) { return ColorSerializable(color); }
    static QuaternionSerializable ToQuaternionSerializable(const glm::quat& rotation) {
        return QuaternionSerializable(rotation);
    }
    static Vector2Serializable ToVector2Serializable(const glm::vec2& vector) {
        return Vector2Serializable(vector);
    }
    static Vector3Serializable ToVector3Serializable(const glm::vec3& vector) {
        return Vector3Serializable(vector);
    }

    // --- collections ---

    // The element at a random index, or the default value for an empty sequence.
    template <std::ranges::forward_range TRange>
    static std::ranges::range_value_t<TRange> GetRandom(const TRange& collection) {
        const auto count = std::ranges::distance(collection);
        if (count <= 0) return {};
        auto it = std::ranges::begin(collection);
        std::advance(it, eng::Random::Range(0, static_cast<int>(count)));
        return *it;
    }

    // A random index, or -1 for an empty list.
    template <typename T>
    static int GetRandomIndex(const std::vector<T>& list) {
        if (list.empty()) return -1;
        return eng::Random::Range(0, static_cast<int>(list.size()));
    }

    // A random index other than `exclusion`, or -1 when there is none.
    template <typename T>
    static int GetRandomIndexWithout(const std::vector<T>& list, int exclusion) {
        const int count = static_cast<int>(list.size());
        if (count == 0 || (count == 1 && exclusion == 0)) return -1;
        return RandomRangeWithout(0, count, exclusion);
    }

    template <typename T>
    static void Populate(std::span<T> arr, const T& value) {
        for (T& item : arr) item = value;
    }
    template <typename T>
    static void Populate(std::vector<T>& arr, const T& value) {
        Populate(std::span<T>(arr), value);
    }

    // "[ a, b ]"; an empty list gives "[  ]".
    template <typename T>
    static std::string Print(const std::vector<T>& list) {
        std::string text = "[ ";
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ", ";
            text += FormatValue(list[i]);
        }
        return text + " ]";
    }

    // Shuffles in place with a generator of its own, and returns the list.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        std::mt19937 random(eng::Random::FreshSeed());
        size_t n = list.size();
        while (n > 1) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(random);
            --n;
            std::swap(list[k], list[n]);
        }
        return list;
    }

    // --- routines ---

    // Starts every routine on `behaviour` at once; the returned routine, run nested, ends when
    // the last of them has ended.
    static eng::Routine WaitAll(eng::Component& behaviour, std::vector<eng::Routine> routines);

    // Tweens the weight of blend shape `blendShapeIndex` from its current value to `endValue`
    // over `duration` seconds, eased by `curve` (linear from (0, 0) to (1, 1) when null) or by
    // `ease`; the tween is keyed to the renderer and goes when complete. Returns the renderer.
    static eng::MeshRenderer& DoBlendShape(eng::MeshRenderer& renderer, float endValue, float duration,
                                           const eng::AnimationCurve* curve);
    static eng::MeshRenderer& DoBlendShape(eng::MeshRenderer& renderer, int blendShapeIndex, float endValue,
                                           float duration, const eng::AnimationCurve* curve);
    static eng::MeshRenderer& DoBlendShape(eng::MeshRenderer& renderer, float endValue, float duration,
                                           eng::Ease ease);
    static eng::MeshRenderer& DoBlendShape(eng::MeshRenderer& renderer, int blendShapeIndex, float endValue,
                                           float duration, eng::Ease ease);
    // A new readable texture of the sprite's rectangle holding its pixels.
    static std::unique_ptr<eng::Texture2D> CreateReadableTexture(const eng::Sprite& sprite);
    // A new texture of the given size: the source's centre, cropped to that aspect and scaled
    // with point filtering.
    static std::unique_ptr<eng::Texture2D> MyResize(const eng::Texture2D& sourceTexture, int newWidth,
                                                    int newHeight);
    // A line `width` pixels thick between two world points, for the gizmo pass: a width up to 1
    // is one line; a thicker one takes the camera being rendered and draws parallel lines
    // across the width in screen space ("Camera.current is null" logged when there is none).
    static void DrawLine(const glm::vec3& from, const glm::vec3& to, float width);

    // How Print writes one element.
    template <typename T>
    static std::string FormatValue(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatNumber(static_cast<double>(value), std::is_same_v<T, float>);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream stream;
            stream << value;
            return stream.str();
        }
    }

private:
    static std::string FormatNumber(double value, bool singlePrecision);
    static eng::Routine WaitOneAfterAnother(std::vector<eng::RoutineHandle> handles);
};
