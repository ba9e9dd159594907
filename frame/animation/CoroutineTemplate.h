/*
 * Declares a set of static functions that offer the same timed work in three shapes, told apart by
 * signature. A call without a host returns an eng::Routine, a call with a host returns an item,
 * and a call with a host plus a bool flag returns a chain link. Values, callbacks and an optional
 * shared Settings object go in as arguments, and progress comes back through the callbacks or as
 * changes to the graphic or transform. The class keeps no per-call state; its one static data
 * member is a constant string.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Space.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "frame/animation/CoroutineChainItem.h"
#include "frame/animation/CoroutineItem.h"

// Small frame-timed routines: curve-driven value changes, wait-then-act, repeats and a reachability
// probe. Each operation has an item form (started at once on `host`), a chain form (a link, started
// at once only as the head of a chain) and a routine form (built, not started). Colours are RGBA
// vectors; angles are Euler degrees.
class CoroutineTemplate {
public:
    // How a curve routine runs; shared by reference: a running routine reads it at the points noted.
    class Settings {
    public:
        // Has to be declared because the constructor below would otherwise suppress the implicit
        // one. It leaves each field at the initialiser written beside it.
        Settings() = default;
        // The first argument is the only required one, and it is a bool. Settings(0.5f) therefore
        // compiles but turns 0.5 into true for invokeOnceBeforeDelay and leaves delay at 0; a
        // delay of 0.5 is written Settings(false, 0.5f). The curve is optional so that leaving it
        // out can be told apart from passing one.
        Settings(bool invokeOnceBeforeDelay, float delay = 0.0f, bool pingPong = false, bool repeat = false,
                 float interval = 0.0f, std::optional<eng::AnimationCurve> curve = std::nullopt);

        // The three flags start false and both times start at zero, so a default object switches
        // no option on.
        bool invokeOnceBeforeDelay = false;
        float delay = 0.0f;
        bool pingPong = false;
        bool repeat = false;
        float interval = 0.0f;
        // Held by value, so each Settings has its own curve, although routines given the same
        // Settings share it. The initialiser can call LinearCurve before its declaration because
        // default member initialisers are compiled as if the enclosing class were complete.
        eng::AnimationCurve curve = LinearCurve();
    };

    // Which components a move, scale or rotate routine writes.
    enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, ALL = 6 };

    using SettingsPtr = std::shared_ptr<Settings>;
    using Action = std::function<void()>;
    using FloatAction = std::function<void(float)>;
    using IndexAction = std::function<void(std::int32_t)>;
    using ResultAction = std::function<void(bool)>;
    // ValueAction<float> is the same type as FloatAction. Overloads that take one or the other are
    // therefore told apart by their from and to arguments, not by the callback.
    template <typename T>
    using ValueAction = std::function<void(T)>;

    // An address that answers HEAD with 200 over HTTPS.
    static const std::string DEFAULT_ECHO_SERVER;

    // Returned by value, so a caller can change its copy without affecting the default used by
    // other Settings objects.
    static eng::AnimationCurve LinearCurve();
    // To use this curve, assign it to Settings::curve or pass it as the last constructor argument;
    // a default Settings is linear.
    static eng::AnimationCurve EaseInOutCurve();

    // ---- routine forms ----
    static eng::Routine Base(float time, FloatAction action, Action onEnd = nullptr,
                             SettingsPtr settings = nullptr);
    // The types of from and to select the overload, and the callback must accept that type. These
    // are plain overloads instead of one public template because T cannot be deduced from a lambda
    // passed as ValueAction<T>; with a fixed type the lambda simply converts.
    static eng::Routine Base(float time, float from, float to, ValueAction<float> action,
                             Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // Suits RGBA colours. A glm::vec4 and a glm::quat both hold four floats but are distinct
    // types, so colours and rotations reach different overloads.
    static eng::Routine Base(float time, glm::vec4 from, glm::vec4 to, ValueAction<glm::vec4> action,
                             Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static eng::Routine Base(float time, glm::vec2 from, glm::vec2 to, ValueAction<glm::vec2> action,
                             Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static eng::Routine Base(float time, glm::vec3 from, glm::vec3 to, ValueAction<glm::vec3> action,
                             Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // Takes rotations as quaternions, whereas the Rotate functions take Euler degrees in a
    // glm::vec3. Convert angles before calling this one; glm::quat built from a vec3 expects
    // radians.
    static eng::Routine Base(float time, glm::quat from, glm::quat to, ValueAction<glm::quat> action,
                             Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // The routine may run long after this call returns. The std::function keeps its own copy of
    // the callable, but anything the callable captured by reference or raw pointer must stay alive
    // until the action has run.
    static eng::Routine WaitAndDo(float time, Action action);
    // Has the same parameters as WaitAndDo, so overloading could not separate the two and a
    // distinct name is needed.
    static eng::Routine WaitAndDoUnscaled(float time, Action action);
    static eng::Routine DoAfterNextFrame(Action action);
    // No argument has a default here, so a caller with nothing to do at the end passes nullptr for
    // onEnd. Calling an empty std::function throws std::bad_function_call, so an implementation
    // must test onEnd before calling it.
    static eng::Routine Repeat(std::int32_t repetitions, float interval, IndexAction action, Action onEnd);
    // The interval is a pair of numbers instead of one. A float does not convert implicitly to
    // glm::vec2, so a plain number selects the fixed-interval overload above.
    static eng::Routine Repeat(std::int32_t repetitions, glm::vec2 interval, IndexAction action,
                               Action onEnd);
    // Without a repetition count there is no end to report, which is why this form and the vec2
    // one below take no onEnd.
    static eng::Routine Repeat(float interval, IndexAction action);
    static eng::Routine Repeat(glm::vec2 interval, IndexAction action);
    // The address is taken by value, so the routine need not depend on the caller's string
    // outliving the call. The outcome arrives as a bool through the callback, since the returned
    // routine has not run yet.
    static eng::Routine CheckInternetConnection(ResultAction callback, std::int32_t timeout,
                                                std::string echoServer);
    // No start colour is passed, so the change has to begin from the graphic's own colour. The raw
    // pointer does not keep the graphic alive; it must exist for as long as the routine uses it.
    static eng::Routine ChangeColor(float time, eng::Graphic* graphic, glm::vec4 to, Action onEnd,
                                    SettingsPtr settings);
    // Despite its name, scaleAxes selects which position components are written. With Axis::XZ and
    // target (1, 2, 3), x and z are written and the 2 is not. Axis values are plain numbers, not
    // bit flags: X is 0 and Y is 1, so combining them with a bitwise or gives 1, which is Y, not
    // XY.
    static eng::Routine MoveTo(eng::Transform* transform, glm::vec3 target, float time, Axis scaleAxes,
                               eng::Space space, Action onEnd, SettingsPtr settings);
    // Takes no eng::Space, unlike the move and rotate routines.
    static eng::Routine ScaleTo(eng::Transform* transform, glm::vec3 target, float time, Axis scaleAxes,
                                Action onEnd, SettingsPtr settings);
    // The target comes before time here, but the item and chain forms of the rotations put time
    // first. Keep that in mind when passing arguments through from one form to another.
    static eng::Routine Rotate(eng::Transform* transform, glm::vec3 target, float time, Axis scaleAxes,
                               eng::Space space, Action onEnd, SettingsPtr settings);

    // ---- item forms ----
    static CoroutineItemPtr LerpCoroutine(eng::Component* host, float time, FloatAction action,
                                          Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // An int or double literal converts to float here, but not implicitly to a glm vector, so
    // plain numbers always select this overload of the from/to forms.
    static CoroutineItemPtr LerpCoroutine(eng::Component* host, float time, float from, float to,
                                          ValueAction<float> action, Action onEnd = nullptr,
                                          SettingsPtr settings = nullptr);
    static CoroutineItemPtr LerpCoroutine(eng::Component* host, float time, glm::vec4 from, glm::vec4 to,
                                          ValueAction<glm::vec4> action, Action onEnd = nullptr,
                                          SettingsPtr settings = nullptr);
    static CoroutineItemPtr LerpCoroutine(eng::Component* host, float time, glm::vec2 from, glm::vec2 to,
                                          ValueAction<glm::vec2> action, Action onEnd = nullptr,
                                          SettingsPtr settings = nullptr);
    static CoroutineItemPtr LerpCoroutine(eng::Component* host, float time, glm::vec3 from, glm::vec3 to,
                                          ValueAction<glm::vec3> action, Action onEnd = nullptr,
                                          SettingsPtr settings = nullptr);
    static CoroutineItemPtr LerpCoroutine(eng::Component* host, float time, glm::quat from, glm::quat to,
                                          ValueAction<glm::quat> action, Action onEnd = nullptr,
                                          SettingsPtr settings = nullptr);
    static CoroutineItemPtr WaitAndDoCoroutine(eng::Component* host, float time, Action action);
    // The unscaled wait exists as a routine and as an item; it has no chain form.
    static CoroutineItemPtr WaitAndDoCoroutineUnscaled(eng::Component* host, float time, Action action);
    static CoroutineItemPtr DoAfterNextFrameCoroutine(eng::Component* host, Action action);
    // The type of the second argument matters. RepeatCoroutine(host, 1, 0.5f, action) matches int
    // exactly and gives an item with one repetition, while RepeatCoroutine(host, true, 0.5f,
    // action) matches bool exactly and gives an endless chain link.
    static CoroutineItemPtr RepeatCoroutine(eng::Component* host, std::int32_t repetitions, float interval,
                                            IndexAction action, Action onEnd = nullptr);
    static CoroutineItemPtr RepeatCoroutine(eng::Component* host, std::int32_t repetitions,
                                            glm::vec2 interval, IndexAction action, Action onEnd = nullptr);
    static CoroutineItemPtr RepeatCoroutine(eng::Component* host, float interval, IndexAction action);
    static CoroutineItemPtr RepeatCoroutine(eng::Component* host, glm::vec2 interval, IndexAction action);
    // The default address is copied from the static string at each call that omits it. That string
    // must already be constructed, so do not rely on the default from the initialiser of a static
    // object in another source file.
    static CoroutineItemPtr CheckInternetConnection(eng::Component* host, ResultAction callback,
                                                    std::int32_t timeout = 5,
                                                    std::string echoServer = DEFAULT_ECHO_SERVER);
    // The host and the graphic are separate arguments: the host is the component the item is
    // started on, and the graphic is what gets recoloured.
    static CoroutineItemPtr ChangeColor(eng::Component* host, float time, eng::Graphic* graphic, glm::vec4 to,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // Takes a single alpha value where ChangeColor takes a whole RGBA vector. It is offered as an
    // item and as a chain link, with no routine form of its own.
    static CoroutineItemPtr ChangeAlpha(eng::Component* host, float time, eng::Graphic* graphic, float to,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // Names no transform, so the host is the only object it can work from. Use the next overload
    // to move something else while the host runs the item.
    static CoroutineItemPtr MoveTo(eng::Component* host, glm::vec3 target, float time, Axis axis = Axis::ALL,
                                   eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                   SettingsPtr settings = nullptr);
    static CoroutineItemPtr MoveTo(eng::Component* host, eng::Transform* transform, glm::vec3 target,
                                   float time, Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                   Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // With separate coordinates, time comes first. MoveTo(host, 2.0f, 1.0f, 0.0f, 5.0f) uses time
    // 2 and target (1, 0, 5), whereas the vec3 overloads above take the target before the time.
    static CoroutineItemPtr MoveTo(eng::Component* host, float time, float x, float y, float z,
                                   Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                   Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineItemPtr MoveTo(eng::Component* host, float time, eng::Transform* transform, float x,
                                   float y, float z, Axis axis = Axis::ALL,
                                   eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                   SettingsPtr settings = nullptr);
    // Follows the vec3 form of MoveTo in argument order, target then time. There is no overload
    // with separate x, y and z.
    static CoroutineItemPtr ScaleTo(eng::Component* host, glm::vec3 target, float time, Axis axis = Axis::ALL,
                                    Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineItemPtr ScaleTo(eng::Component* host, eng::Transform* transform, glm::vec3 target,
                                    float time, Axis axis = Axis::ALL, Action onEnd = nullptr,
                                    SettingsPtr settings = nullptr);
    // Time precedes the target here, the reverse of the vec3 MoveTo and ScaleTo. Swapping them
    // does not compile, because neither type converts implicitly to the other.
    static CoroutineItemPtr RotateTo(eng::Component* host, float time, glm::vec3 target,
                                     Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                     Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineItemPtr RotateTo(eng::Component* host, float time, eng::Transform* transform,
                                     glm::vec3 target, Axis axis = Axis::ALL,
                                     eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                     SettingsPtr settings = nullptr);
    static CoroutineItemPtr Rotate(eng::Component* host, float time, glm::vec3 value, Axis axis = Axis::ALL,
                                   eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                   SettingsPtr settings = nullptr);
    static CoroutineItemPtr Rotate(eng::Component* host, float time, eng::Transform* transform,
                                   glm::vec3 value, Axis axis = Axis::ALL,
                                   eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                   SettingsPtr settings = nullptr);
    // The last three numbers are angles in degrees, and the first is the time: Rotate(host, 2.0f,
    // 0.0f, 90.0f, 0.0f) passes time 2 and 90 for y.
    static CoroutineItemPtr Rotate(eng::Component* host, float time, float x, float y, float z,
                                   Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                   Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineItemPtr Rotate(eng::Component* host, float time, eng::Transform* transform, float x,
                                   float y, float z, Axis axis = Axis::ALL,
                                   eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                   SettingsPtr settings = nullptr);

    // ---- chain forms (a link starts at once only with `chainHead`) ----
    static CoroutineChainItemPtr LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                               FloatAction action, Action onEnd = nullptr,
                                               SettingsPtr settings = nullptr);
    // Functions cannot be overloaded on return type alone, so the bool is what separates a chain
    // link from an item. It must be present even when false.
    static CoroutineChainItemPtr LerpCoroutine(eng::Component* host, bool chainHead, float time, float from,
                                               float to, ValueAction<float> action, Action onEnd = nullptr,
                                               SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                               glm::vec4 from, glm::vec4 to, ValueAction<glm::vec4> action,
                                               Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                               glm::vec2 from, glm::vec2 to, ValueAction<glm::vec2> action,
                                               Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                               glm::vec3 from, glm::vec3 to, ValueAction<glm::vec3> action,
                                               Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                               glm::quat from, glm::quat to, ValueAction<glm::quat> action,
                                               Action onEnd = nullptr, SettingsPtr settings = nullptr);
    // The chain forms of the wait and next-frame routines take the flag last; a call without it is the
    // item form.
    static CoroutineChainItemPtr WaitAndDoCoroutine(eng::Component* host, float time, Action action,
                                                    bool chianHead);
    // Passing false is not the same as leaving the flag out: false returns a link that is not
    // started at once, while omitting it returns an item that is.
    static CoroutineChainItemPtr DoAfterNextFrameCoroutine(eng::Component* host, Action action,
                                                           bool chianHead);
    static CoroutineChainItemPtr RepeatCoroutine(eng::Component* host, bool chainHead,
                                                 std::int32_t repetitions, float interval, IndexAction action,
                                                 Action onEnd = nullptr);
    static CoroutineChainItemPtr RepeatCoroutine(eng::Component* host, bool chainHead,
                                                 std::int32_t repetitions, glm::vec2 interval,
                                                 IndexAction action, Action onEnd = nullptr);
    // A link built this way has no count and no onEnd, so nothing in its arguments brings it to an
    // end. Consider that before placing other links after it.
    static CoroutineChainItemPtr RepeatCoroutine(eng::Component* host, bool chainHead, float interval,
                                                 IndexAction action);
    static CoroutineChainItemPtr RepeatCoroutine(eng::Component* host, bool chainHead, glm::vec2 interval,
                                                 IndexAction action);
    // The flag comes before the callback here, unlike in the wait and next-frame forms, where it
    // comes last.
    static CoroutineChainItemPtr CheckInternetConnection(eng::Component* host, bool chainHead,
                                                         ResultAction callback, std::int32_t timeout = 5,
                                                         std::string echoServer = DEFAULT_ECHO_SERVER);
    static CoroutineChainItemPtr ChangeColor(eng::Component* host, bool chainHead, float time,
                                             eng::Graphic* graphic, glm::vec4 to, Action onEnd = nullptr,
                                             SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr ChangeAlpha(eng::Component* host, bool chainHead, float time,
                                             eng::Graphic* graphic, float to, Action onEnd = nullptr,
                                             SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr MoveTo(eng::Component* host, bool chainHead, glm::vec3 target, float time,
                                        Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr MoveTo(eng::Component* host, bool chainHead, eng::Transform* transform,
                                        glm::vec3 target, float time, Axis axis = Axis::ALL,
                                        eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                        SettingsPtr settings = nullptr);
    // Both the flag and the time are needed. MoveTo(host, true, 2.0f, 1.0f, 0.0f, 5.0f) is a chain
    // head with time 2, but dropping the 2.0f leaves a call that matches the item form, with true
    // converted to a time of 1.
    static CoroutineChainItemPtr MoveTo(eng::Component* host, bool chainHead, float time, float x, float y,
                                        float z, Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr MoveTo(eng::Component* host, bool chainHead, float time,
                                        eng::Transform* transform, float x, float y, float z,
                                        Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr ScaleTo(eng::Component* host, bool chainHead, glm::vec3 target, float time,
                                         Axis axis = Axis::ALL, Action onEnd = nullptr,
                                         SettingsPtr settings = nullptr);
    // The transform is held by raw pointer, and a link that is not the head may start well after
    // this call. The transform has to stay alive until the link has finished with it.
    static CoroutineChainItemPtr ScaleTo(eng::Component* host, bool chainHead, eng::Transform* transform,
                                         glm::vec3 target, float time, Axis axis = Axis::ALL,
                                         Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr RotateTo(eng::Component* host, bool chainHead, float time, glm::vec3 target,
                                          Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                          Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr RotateTo(eng::Component* host, bool chainHead, float time,
                                          eng::Transform* transform, glm::vec3 target, Axis axis = Axis::ALL,
                                          eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                          SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr Rotate(eng::Component* host, bool chainHead, float time, glm::vec3 value,
                                        Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr Rotate(eng::Component* host, bool chainHead, float time,
                                        eng::Transform* transform, glm::vec3 value, Axis axis = Axis::ALL,
                                        eng::Space space = eng::Space::World, Action onEnd = nullptr,
                                        SettingsPtr settings = nullptr);
    // The same counting rule as for MoveTo applies: flag, time, then three angles. With one number
    // missing, the item overload accepts the call and reads the flag as the time.
    static CoroutineChainItemPtr Rotate(eng::Component* host, bool chainHead, float time, float x, float y,
                                        float z, Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);
    static CoroutineChainItemPtr Rotate(eng::Component* host, bool chainHead, float time,
                                        eng::Transform* transform, float x, float y, float z,
                                        Axis axis = Axis::ALL, eng::Space space = eng::Space::World,
                                        Action onEnd = nullptr, SettingsPtr settings = nullptr);

private:
    // The shared shape of the from/to Base overloads, with T standing for float, a vector or a
    // quaternion. Those overloads already hold a ValueAction<T>, so T can be deduced here. Being
    // private, it can be called only by this class, so its body needs to be visible only where the
    // members that use it are defined.
    template <typename T>
    static eng::Routine Typed(float time, T from, T to, ValueAction<T> action, Action onEnd,
                              SettingsPtr settings);
    // Takes the same vec2 interval, action and onEnd as the counted vec2 Repeat, plus a separate
    // endless flag. One function can thus carry both the counted and the endless form without
    // reserving a special repetition count to mean no limit.
    static eng::Routine RandomRepeat(std::int32_t repetitions, bool endless, glm::vec2 interval,
                                     IndexAction action, Action onEnd);
};
