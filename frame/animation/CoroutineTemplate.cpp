/*
 * Builds animation, delay and repeat routines and wraps them for a host component. Value
 * animations all end in the one Base loop: it turns elapsed time into a curve value, Typed maps
 * that onto the range between two values, and the colour, move, scale and rotate writers put the
 * result on the object. Item forms start at once, while chain forms take a flag and can wait for
 * an earlier link. Start values are read when the function is called, not when the routine first
 * runs, so an object changed in between goes back to the value read.
 */
#include "frame/animation/CoroutineTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/RoutineWaits.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/WebRequest.h"

namespace {

using Axis = CoroutineTemplate::Axis;

// Tells Masked which components to replace; those left false keep what they had.
struct Mask {
    bool X;
    bool Y;
    bool Z;
};

Mask MaskOf(Axis axis) {
    switch (axis) {
        case Axis::X:
            return {true, false, false};
        case Axis::Y:
            return {false, true, false};
        case Axis::Z:
            return {false, false, true};
        case Axis::XY:
            return {true, true, false};
        case Axis::XZ:
            return {true, false, true};
        case Axis::YZ:
            return {false, true, true};
        case Axis::ALL:
            return {true, true, true};
    }
    // Reached only by a value that matches no case above; it is treated like ALL.
    return {true, true, true};
}

// `into` with the masked components taken from `value`.
glm::vec3 Masked(glm::vec3 into, const glm::vec3& value, Axis axis) {
    // For example, `into` (1, 2, 3) and `value` (7, 8, 9) with XZ give (7, 2, 9).
    const Mask mask = MaskOf(axis);
    if (mask.X) into.x = value.x;
    if (mask.Y) into.y = value.y;
    if (mask.Z) into.z = value.z;
    return into;
}

// The shared interpolation functions: per component and unclamped; quaternions by normalised linear
// interpolation along the shorter arc.
struct Interpolation {
    // Since k is not clamped, a curve that rises above 1 overshoots the target: from 10 to 20 with
    // k = 1.2 gives 22. A new value type needs an overload here before Typed can use it.
    static float Lerp(float from, float to, float k) { return from + (to - from) * k; }
    static glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float k) { return from + (to - from) * k; }
    static glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float k) { return from + (to - from) * k; }
    static glm::vec4 Lerp(glm::vec4 from, glm::vec4 to, float k) { return from + (to - from) * k; }
    static glm::quat Lerp(glm::quat from, glm::quat to, float k) {
        // q and -q are the same rotation. A negative dot product means the two lie on opposite
        // sides, so one is negated to avoid turning the long way round.
        if (glm::dot(from, to) < 0.0f) to = -to;
        const glm::quat q(from.w + (to.w - from.w) * k, from.x + (to.x - from.x) * k,
                          from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k);
        // Blending component by component shortens the quaternion, so it is scaled back to unit
        // length. After the flip, two unit inputs keep a length of about 0.7 or more for every k;
        // the fallback to `to` avoids a division by zero for inputs such as two zero quaternions.
        const float length = glm::length(q);
        return length > 1e-6f ? q / length : to;
    }
};

// A space other than World counts as local. The write lambdas in MoveTo and Rotate make the same
// test, so a value is read and written in one space.
glm::vec3 Position(const eng::Transform& t, eng::Space space) {
    return space == eng::Space::World ? t.GetPosition() : t.GetLocalPosition();
}

glm::vec3 Angles(const eng::Transform& t, eng::Space space) {
    return space == eng::Space::World ? t.GetEulerAngles() : t.GetLocalEulerAngles();
}

// A null transform stands for the host's own. The relative forms call this first because they must
// read the current pose before they can work out a target.
eng::Transform* Animated(eng::Component* host, eng::Transform* transform) {
    return transform ? transform : &host->GetTransform();
}

}  // namespace

const std::string CoroutineTemplate::DEFAULT_ECHO_SERVER = "https://example.com/";

// The curve is optional so that callers who give none get the linear one. Inside the initialisers
// `curve` means the parameter, which is this constructor's own copy and can therefore be moved
// from.
CoroutineTemplate::Settings::Settings(bool invokeOnceBeforeDelay, float delay, bool pingPong, bool repeat,
                                      float interval, std::optional<eng::AnimationCurve> curve)
    : invokeOnceBeforeDelay(invokeOnceBeforeDelay),
      delay(delay),
      pingPong(pingPong),
      repeat(repeat),
      interval(interval),
      curve(curve ? std::move(*curve) : LinearCurve()) {}

// Base evaluates its curve between 0 and 1, so a curve should cover that range. This one and
// EaseInOutCurve share their end points and differ only in the pace between them.
eng::AnimationCurve CoroutineTemplate::LinearCurve() {
    return eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

eng::AnimationCurve CoroutineTemplate::EaseInOutCurve() {
    return eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

// ---- routines ----

eng::Routine CoroutineTemplate::Base(float time, FloatAction action, Action onEnd, SettingsPtr settings) {
    // Null settings mean the defaults. The object is read through the pointer at each step and not
    // copied, so several routines can share one.
    if (!settings) settings = std::make_shared<Settings>();
    if (settings->delay > 0.0f) {
        // Shows the start value during the delay instead of whatever the object had before. The
        // flag has no effect without a delay, because the first step below then writes that value
        // anyway.
        if (settings->invokeOnceBeforeDelay && action) action(settings->curve.Evaluate(0.0f));
        co_yield eng::WaitForSeconds{settings->delay};
    }
    // Each turn of this loop is one full pass, there and back with pingPong. With time 1 and
    // frames of 0.4, a plain pass evaluates the curve at 0, 0.4, 0.8 and then 1. A time of zero or
    // less skips the inner loops, so t / time never divides by zero, and just the closing value is
    // written.
    while (true) {
        float t = 0.0f;
        while (t < time) {
            if (action) action(settings->curve.Evaluate(t / time));
            co_yield nullptr;
            // The delta is read after the routine resumes, so it belongs to the frame in which the
            // next value is written. Time beyond the end of a pass is dropped; the next pass
            // starts at 0 again.
            t += eng::Time::DeltaTime();
        }
        if (!settings->pingPong) {
            // The loop ends without evaluating at 1, because t has by then reached or passed
            // `time`. This call makes the animation land on its exact end value.
            if (action) action(settings->curve.Evaluate(1.0f));
        } else {
            // Starting at the full time makes the first step back evaluate the curve at 1, so the
            // turning point needs no call of its own. With time 1 and frames of 0.4 the way back
            // evaluates at 1, 0.6, 0.2 and then 0. The same curve is read backwards, so an ease-in
            // on the way out becomes an ease-out on the way back.
            float a = time;
            while (a > 0.0f) {
                if (action) action(settings->curve.Evaluate(a / time));
                co_yield nullptr;
                a -= eng::Time::DeltaTime();
            }
            if (action) action(settings->curve.Evaluate(0.0f));
        }
        // Called after each pass, so a repeating animation calls it again and again, and ahead of
        // the interval.
        if (onEnd) onEnd();
        // The interval is waited out even when nothing repeats. The routine therefore ends that
        // much after onEnd, and in a chain the next link starts only then.
        co_yield eng::WaitForSeconds{settings->interval};
        if (!settings->repeat) break;
    }
}

// An ordinary function, not a coroutine: it wraps `action` and returns Base's routine. Base skips
// an empty action, but the adapter passed to it is never empty and calls `action` unchecked, so
// the typed forms need a callable one.
template <typename T>
eng::Routine CoroutineTemplate::Typed(float time, T from, T to, ValueAction<T> action, Action onEnd,
                                      SettingsPtr settings) {
    // The adapter: each curve value becomes the interpolation of from and to.
    FloatAction adapter = [from, to, action = std::move(action)](float k) {
        action(Interpolation::Lerp(from, to, k));
    };
    return Base(time, std::move(adapter), std::move(onEnd), std::move(settings));
}

// The typed overloads only choose T. Typed is defined in this file, so these calls are what
// instantiate it; a further value type needs an overload here as well as a Lerp.
eng::Routine CoroutineTemplate::Base(float time, float from, float to, ValueAction<float> action,
                                     Action onEnd, SettingsPtr settings) {
    return Typed<float>(time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}
eng::Routine CoroutineTemplate::Base(float time, glm::vec4 from, glm::vec4 to, ValueAction<glm::vec4> action,
                                     Action onEnd, SettingsPtr settings) {
    return Typed<glm::vec4>(time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}
eng::Routine CoroutineTemplate::Base(float time, glm::vec2 from, glm::vec2 to, ValueAction<glm::vec2> action,
                                     Action onEnd, SettingsPtr settings) {
    return Typed<glm::vec2>(time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}
eng::Routine CoroutineTemplate::Base(float time, glm::vec3 from, glm::vec3 to, ValueAction<glm::vec3> action,
                                     Action onEnd, SettingsPtr settings) {
    return Typed<glm::vec3>(time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}
eng::Routine CoroutineTemplate::Base(float time, glm::quat from, glm::quat to, ValueAction<glm::quat> action,
                                     Action onEnd, SettingsPtr settings) {
    return Typed<glm::quat>(time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

// The action is called unchecked, here and in the next two routines, so it must be callable.
eng::Routine CoroutineTemplate::WaitAndDo(float time, Action action) {
    co_yield eng::WaitForSeconds{time};
    action();
}

eng::Routine CoroutineTemplate::WaitAndDoUnscaled(float time, Action action) {
    // The lower bound gives zero and negative times a short wait too: -5 becomes 0.001. The upper
    // bound turns infinity into the largest finite float.
    co_yield eng::WaitForSecondsRealtime{std::clamp(time, 0.001f, std::numeric_limits<float>::max())};
    action();
}

// One null yield hands control back for a frame; the action runs when the routine is resumed.
eng::Routine CoroutineTemplate::DoAfterNextFrame(Action action) {
    co_yield nullptr;
    action();
}

eng::Routine CoroutineTemplate::Repeat(std::int32_t repetitions, float interval, IndexAction action,
                                       Action onEnd) {
    // The wait comes before the action. With 3 repetitions and an interval of 2, action(0),
    // action(1) and action(2) run at about 2, 4 and 6 seconds, and onEnd follows the last at once.
    // With zero or fewer repetitions onEnd runs without any wait.
    for (std::int32_t i = 0; i < repetitions; ++i) {
        co_yield eng::WaitForSeconds{interval};
        action(i);
    }
    if (onEnd) onEnd();
}

eng::Routine CoroutineTemplate::RandomRepeat(std::int32_t repetitions, bool endless, glm::vec2 interval,
                                             IndexAction action, Action onEnd) {
    // Here the action comes first and each wait is drawn afresh from the range. With 3 repetitions
    // action(0) runs without waiting, and onEnd comes only after a third wait that follows
    // action(2). When `endless` is set the count is ignored and onEnd is never reached.
    for (std::int32_t i = 0; endless || i < repetitions; ++i) {
        action(i);
        co_yield eng::WaitForSeconds{eng::Random::Range(interval.x, interval.y)};
    }
    if (onEnd) onEnd();
}

// Passing a range instead of a fixed interval also changes the order: this form acts before its
// first wait, while the fixed one waits first.
eng::Routine CoroutineTemplate::Repeat(std::int32_t repetitions, glm::vec2 interval, IndexAction action,
                                       Action onEnd) {
    return RandomRepeat(repetitions, false, interval, std::move(action), std::move(onEnd));
}

// Acts first, then waits, and has no end of its own; it runs until it is stopped. A link placed
// after it in a chain is therefore not started.
eng::Routine CoroutineTemplate::Repeat(float interval, IndexAction action) {
    for (std::int32_t i = 0;; ++i) {
        action(i);
        co_yield eng::WaitForSeconds{interval};
    }
}

eng::Routine CoroutineTemplate::Repeat(glm::vec2 interval, IndexAction action) {
    // The count of 0 is not used, since `endless` is true; there is no onEnd to pass because the
    // loop does not finish.
    return RandomRepeat(0, true, interval, std::move(action), nullptr);
}

// Reports through `callback`, once, whether the server answered a HEAD request with status 200.
// The routine yields only while a sent request is pending; if sending fails, the callback gets
// false with no wait in between.
eng::Routine CoroutineTemplate::CheckInternetConnection(ResultAction callback, std::int32_t timeout,
                                                        std::string echoServer) {
    bool result = true;
    auto request = eng::WebRequest::Head(std::move(echoServer));
    // A negative timeout is raised to 0, so -3 is passed on as 0.
    request->SetTimeout(std::max(0, timeout));
    try {
        // A standard exception thrown while sending counts as no connection. It must not leave the
        // routine, or the callback would not be called.
        request->Send();
    } catch (const std::exception&) {
        result = false;
    }
    if (result) {
        // Named first: a lambda made inside the yield expression does not survive the suspension here.
        eng::WaitForCondition done{[request] { return request->IsDone(); }};
        co_yield std::move(done);
        if (request->Result() == eng::WebRequestResult::ConnectionError ||
            request->Result() == eng::WebRequestResult::ProtocolError) {
            result = false;
        }
        // Tested on top of the result kinds above: an answer such as 204 also counts as a failure.
        if (request->ResponseCode() != 200) result = false;
    }
    // Lets go of the request before the callback runs, so this routine does not hold it while the
    // caller's code executes.
    request.reset();
    callback(result);
}

// Reads the start colour at once, so `graphic` must be valid at the call. Repeated passes all
// begin from that same colour, whatever the graphic shows by then.
eng::Routine CoroutineTemplate::ChangeColor(float time, eng::Graphic* graphic, glm::vec4 to, Action onEnd,
                                            SettingsPtr settings) {
    eng::Ref<eng::Graphic> target(graphic);
    const glm::vec4 from = target->GetColor();
    return Base(time, from, to, ValueAction<glm::vec4>([target](glm::vec4 c) { target->SetColor(c); }),
                std::move(onEnd), std::move(settings));
}

eng::Routine CoroutineTemplate::MoveTo(eng::Transform* transform, glm::vec3 target, float time,
                                       Axis scaleAxes, eng::Space space, Action onEnd, SettingsPtr settings) {
    eng::Ref<eng::Transform> moved(transform);
    const glm::vec3 from = Position(*moved, space);
    auto write = [moved, scaleAxes, space](glm::vec3 v) {
        // The position is read again at each step, so axes outside the mask keep following
        // whatever else moves them. A move on X and another on Y can thus run on one transform
        // together.
        const glm::vec3 next = Masked(Position(*moved, space), v, scaleAxes);
        if (space == eng::Space::World) {
            moved->SetPosition(next);
        } else {
            moved->SetLocalPosition(next);
        }
    };
    return Base(time, from, target, ValueAction<glm::vec3>(write), std::move(onEnd), std::move(settings));
}

eng::Routine CoroutineTemplate::ScaleTo(eng::Transform* transform, glm::vec3 target, float time,
                                        Axis scaleAxes, Action onEnd, SettingsPtr settings) {
    eng::Ref<eng::Transform> scaled(transform);
    const glm::vec3 from = scaled->GetLocalScale();
    auto write = [scaled, scaleAxes](glm::vec3 v) {
        // Works like MoveTo's write: scale on the axes outside the mask is left as it is at that
        // moment. Only local scale is read and written, so there is no space to choose.
        scaled->SetLocalScale(Masked(scaled->GetLocalScale(), v, scaleAxes));
    };
    return Base(time, from, target, ValueAction<glm::vec3>(write), std::move(onEnd), std::move(settings));
}

// Interpolates the three angles as plain numbers, with no wrap at 360: going from 350 to 10 passes
// through 180 halfway. To turn the short way the caller gives 370. Here `target` is absolute,
// unlike in the Rotate forms that take a host.
eng::Routine CoroutineTemplate::Rotate(eng::Transform* transform, glm::vec3 target, float time,
                                       Axis scaleAxes, eng::Space space, Action onEnd, SettingsPtr settings) {
    eng::Ref<eng::Transform> turned(transform);
    const glm::vec3 from = Angles(*turned, space);
    // Unmasked angles go back to where they started, whatever else turned them meanwhile.
    auto write = [turned, from, scaleAxes, space](glm::vec3 v) {
        // The base is the captured start, not the current angles as in MoveTo. Two rotations on
        // different axes of one transform therefore reset each other's axis at each write.
        const glm::vec3 next = Masked(from, v, scaleAxes);
        if (space == eng::Space::World) {
            turned->SetEulerAngles(next);
        } else {
            turned->SetLocalEulerAngles(next);
        }
    };
    return Base(time, from, target, ValueAction<glm::vec3>(write), std::move(onEnd), std::move(settings));
}

// ---- item forms ----

CoroutineItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, float time, FloatAction action,
                                                  Action onEnd, SettingsPtr settings) {
    // The item forms leave Create's `start` at its default of true, so the routine is already
    // started on `host` when the item is returned. Keep the item to stop it later.
    return CoroutineItem::Create(host, Base(time, std::move(action), std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, float time, float from, float to,
                                                  ValueAction<float> action, Action onEnd,
                                                  SettingsPtr settings) {
    return CoroutineItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, float time, glm::vec4 from,
                                                  glm::vec4 to, ValueAction<glm::vec4> action, Action onEnd,
                                                  SettingsPtr settings) {
    return CoroutineItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, float time, glm::vec2 from,
                                                  glm::vec2 to, ValueAction<glm::vec2> action, Action onEnd,
                                                  SettingsPtr settings) {
    return CoroutineItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, float time, glm::vec3 from,
                                                  glm::vec3 to, ValueAction<glm::vec3> action, Action onEnd,
                                                  SettingsPtr settings) {
    return CoroutineItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, float time, glm::quat from,
                                                  glm::quat to, ValueAction<glm::quat> action, Action onEnd,
                                                  SettingsPtr settings) {
    return CoroutineItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::WaitAndDoCoroutine(eng::Component* host, float time, Action action) {
    return CoroutineItem::Create(host, WaitAndDo(time, std::move(action)));
}
CoroutineItemPtr CoroutineTemplate::WaitAndDoCoroutineUnscaled(eng::Component* host, float time,
                                                               Action action) {
    return CoroutineItem::Create(host, WaitAndDoUnscaled(time, std::move(action)));
}
CoroutineItemPtr CoroutineTemplate::DoAfterNextFrameCoroutine(eng::Component* host, Action action) {
    return CoroutineItem::Create(host, DoAfterNextFrame(std::move(action)));
}
CoroutineItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, std::int32_t repetitions,
                                                    float interval, IndexAction action, Action onEnd) {
    return CoroutineItem::Create(host, Repeat(repetitions, interval, std::move(action), std::move(onEnd)));
}
// The two-component interval is a range of minimum and maximum; this overload runs action(0)
// before any wait.
CoroutineItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, std::int32_t repetitions,
                                                    glm::vec2 interval, IndexAction action, Action onEnd) {
    return CoroutineItem::Create(host, Repeat(repetitions, interval, std::move(action), std::move(onEnd)));
}
CoroutineItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, float interval,
                                                    IndexAction action) {
    return CoroutineItem::Create(host, Repeat(interval, std::move(action)));
}
CoroutineItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, glm::vec2 interval,
                                                    IndexAction action) {
    return CoroutineItem::Create(host, Repeat(interval, std::move(action)));
}
// The item can be stopped while the request is pending; the callback is then not called unless it
// is started again.
CoroutineItemPtr CoroutineTemplate::CheckInternetConnection(eng::Component* host, ResultAction callback,
                                                            std::int32_t timeout, std::string echoServer) {
    return CoroutineItem::Create(
        host, CheckInternetConnection(std::move(callback), timeout, std::move(echoServer)));
}
CoroutineItemPtr CoroutineTemplate::ChangeColor(eng::Component* host, float time, eng::Graphic* graphic,
                                                glm::vec4 to, Action onEnd, SettingsPtr settings) {
    return CoroutineItem::Create(host, ChangeColor(time, graphic, to, std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::ChangeAlpha(eng::Component* host, float time, eng::Graphic* graphic,
                                                float to, Action onEnd, SettingsPtr settings) {
    // The current red, green and blue become part of the target, and the whole colour is then
    // animated. From (0.2, 0.4, 0.6, 1) to alpha 0 the target is (0.2, 0.4, 0.6, 0). Each step
    // writes all four components, so a colour set elsewhere during the fade is overwritten.
    const glm::vec4 color = graphic->GetColor();
    return ChangeColor(host, time, graphic, glm::vec4(color.r, color.g, color.b, to), std::move(onEnd),
                       std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::MoveTo(eng::Component* host, glm::vec3 target, float time, Axis axis,
                                           eng::Space space, Action onEnd, SettingsPtr settings) {
    return MoveTo(host, &host->GetTransform(), target, time, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::MoveTo(eng::Component* host, eng::Transform* transform, glm::vec3 target,
                                           float time, Axis axis, eng::Space space, Action onEnd,
                                           SettingsPtr settings) {
    return CoroutineItem::Create(
        host, MoveTo(transform, target, time, axis, space, std::move(onEnd), std::move(settings)));
}
// In the forms that take x, y and z the numbers are an offset from the current position, not a
// target. Their argument order differs too: time comes before the coordinates, while the absolute
// forms take the target first.
CoroutineItemPtr CoroutineTemplate::MoveTo(eng::Component* host, float time, float x, float y, float z,
                                           Axis axis, eng::Space space, Action onEnd, SettingsPtr settings) {
    return MoveTo(host, time, &host->GetTransform(), x, y, z, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::MoveTo(eng::Component* host, float time, eng::Transform* transform,
                                           float x, float y, float z, Axis axis, eng::Space space,
                                           Action onEnd, SettingsPtr settings) {
    eng::Transform* t = Animated(host, transform);
    // The offset becomes a fixed target here, at the call: at (1, 2, 3) an offset of (5, 0, 0)
    // gives (6, 2, 3). An offset on an axis outside the mask has no effect, because that component
    // is not written.
    return MoveTo(host, t, Position(*t, space) + glm::vec3(x, y, z), time, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::ScaleTo(eng::Component* host, glm::vec3 target, float time, Axis axis,
                                            Action onEnd, SettingsPtr settings) {
    // Scaling has an absolute form only; `target` is the final local scale, not a factor.
    return ScaleTo(host, &host->GetTransform(), target, time, axis, std::move(onEnd), std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::ScaleTo(eng::Component* host, eng::Transform* transform, glm::vec3 target,
                                            float time, Axis axis, Action onEnd, SettingsPtr settings) {
    return CoroutineItem::Create(
        host, ScaleTo(transform, target, time, axis, std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::RotateTo(eng::Component* host, float time, glm::vec3 target, Axis axis,
                                             eng::Space space, Action onEnd, SettingsPtr settings) {
    return RotateTo(host, time, &host->GetTransform(), target, axis, space, std::move(onEnd),
                    std::move(settings));
}
// RotateTo takes final angles and hands them to the routine named Rotate, which is absolute. The
// Rotate forms below add to the current angles before they come here.
CoroutineItemPtr CoroutineTemplate::RotateTo(eng::Component* host, float time, eng::Transform* transform,
                                             glm::vec3 target, Axis axis, eng::Space space, Action onEnd,
                                             SettingsPtr settings) {
    return CoroutineItem::Create(
        host, Rotate(transform, target, time, axis, space, std::move(onEnd), std::move(settings)));
}
CoroutineItemPtr CoroutineTemplate::Rotate(eng::Component* host, float time, glm::vec3 value, Axis axis,
                                           eng::Space space, Action onEnd, SettingsPtr settings) {
    return Rotate(host, time, &host->GetTransform(), value, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::Rotate(eng::Component* host, float time, eng::Transform* transform,
                                           glm::vec3 value, Axis axis, eng::Space space, Action onEnd,
                                           SettingsPtr settings) {
    eng::Transform* t = Animated(host, transform);
    // Adding to the start angles keeps the direction and the number of turns. From 350 a value of
    // 20 gives the target 370, so the object turns 20 forward rather than 340 back; a value of 720
    // makes two full turns.
    return RotateTo(host, time, t, Angles(*t, space) + value, axis, space, std::move(onEnd),
                    std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::Rotate(eng::Component* host, float time, float x, float y, float z,
                                           Axis axis, eng::Space space, Action onEnd, SettingsPtr settings) {
    return Rotate(host, time, &host->GetTransform(), glm::vec3(x, y, z), axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineItemPtr CoroutineTemplate::Rotate(eng::Component* host, float time, eng::Transform* transform,
                                           float x, float y, float z, Axis axis, eng::Space space,
                                           Action onEnd, SettingsPtr settings) {
    // A null transform may be passed on as it is; the overload called here replaces it with the
    // host's own.
    return Rotate(host, time, transform, glm::vec3(x, y, z), axis, space, std::move(onEnd),
                  std::move(settings));
}

// ---- chain forms ----

CoroutineChainItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                                       FloatAction action, Action onEnd,
                                                       SettingsPtr settings) {
    // The chain forms build the same routines as the item forms, but `chainHead` decides whether
    // they start. Pass true for the first link. Pass false for a link meant for Then, which stops
    // what it is given and copies its host and routine into a new link; the link to go on from is
    // the one Then returns.
    return CoroutineChainItem::Create(
        host, Base(time, std::move(action), std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                                       float from, float to, ValueAction<float> action,
                                                       Action onEnd, SettingsPtr settings) {
    return CoroutineChainItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                                       glm::vec4 from, glm::vec4 to,
                                                       ValueAction<glm::vec4> action, Action onEnd,
                                                       SettingsPtr settings) {
    return CoroutineChainItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                                       glm::vec2 from, glm::vec2 to,
                                                       ValueAction<glm::vec2> action, Action onEnd,
                                                       SettingsPtr settings) {
    return CoroutineChainItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                                       glm::vec3 from, glm::vec3 to,
                                                       ValueAction<glm::vec3> action, Action onEnd,
                                                       SettingsPtr settings) {
    return CoroutineChainItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::LerpCoroutine(eng::Component* host, bool chainHead, float time,
                                                       glm::quat from, glm::quat to,
                                                       ValueAction<glm::quat> action, Action onEnd,
                                                       SettingsPtr settings) {
    return CoroutineChainItem::Create(
        host, Base(time, from, to, std::move(action), std::move(onEnd), std::move(settings)), chainHead);
}
// Here and in the next function the head flag comes last, not right after `host` as in the other
// chain forms.
CoroutineChainItemPtr CoroutineTemplate::WaitAndDoCoroutine(eng::Component* host, float time, Action action,
                                                            bool chianHead) {
    return CoroutineChainItem::Create(host, WaitAndDo(time, std::move(action)), chianHead);
}
CoroutineChainItemPtr CoroutineTemplate::DoAfterNextFrameCoroutine(eng::Component* host, Action action,
                                                                   bool chianHead) {
    return CoroutineChainItem::Create(host, DoAfterNextFrame(std::move(action)), chianHead);
}
CoroutineChainItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, bool chainHead,
                                                         std::int32_t repetitions, float interval,
                                                         IndexAction action, Action onEnd) {
    // The routine ends right after its last action and onEnd, so the next link follows without a
    // further interval.
    return CoroutineChainItem::Create(
        host, Repeat(repetitions, interval, std::move(action), std::move(onEnd)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, bool chainHead,
                                                         std::int32_t repetitions, glm::vec2 interval,
                                                         IndexAction action, Action onEnd) {
    // One more random wait follows the last action, and the next link starts only after that wait
    // and onEnd.
    return CoroutineChainItem::Create(
        host, Repeat(repetitions, interval, std::move(action), std::move(onEnd)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, bool chainHead, float interval,
                                                         IndexAction action) {
    // This routine and the ranged one below do not end, so they suit only the last link; a
    // successor would not be started.
    return CoroutineChainItem::Create(host, Repeat(interval, std::move(action)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::RepeatCoroutine(eng::Component* host, bool chainHead,
                                                         glm::vec2 interval, IndexAction action) {
    return CoroutineChainItem::Create(host, Repeat(interval, std::move(action)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::CheckInternetConnection(eng::Component* host, bool chainHead,
                                                                 ResultAction callback, std::int32_t timeout,
                                                                 std::string echoServer) {
    // The next link starts after the callback whatever the result was; a caller who wants to break
    // off on false has to stop the chain.
    return CoroutineChainItem::Create(
        host, CheckInternetConnection(std::move(callback), timeout, std::move(echoServer)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::ChangeColor(eng::Component* host, bool chainHead, float time,
                                                     eng::Graphic* graphic, glm::vec4 to, Action onEnd,
                                                     SettingsPtr settings) {
    // The start colour is fixed when the link is built, not when its turn comes. If a red and then
    // a blue link are built while the graphic is white, the second begins at white again, not at
    // red.
    return CoroutineChainItem::Create(
        host, ChangeColor(time, graphic, to, std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::ChangeAlpha(eng::Component* host, bool chainHead, float time,
                                                     eng::Graphic* graphic, float to, Action onEnd,
                                                     SettingsPtr settings) {
    // Red, green and blue are taken when the link is built, so the fade brings back these values
    // even if an earlier link has changed the colour.
    const glm::vec4 color = graphic->GetColor();
    return ChangeColor(host, chainHead, time, graphic, glm::vec4(color.r, color.g, color.b, to),
                       std::move(onEnd), std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::MoveTo(eng::Component* host, bool chainHead, glm::vec3 target,
                                                float time, Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    return MoveTo(host, chainHead, &host->GetTransform(), target, time, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::MoveTo(eng::Component* host, bool chainHead,
                                                eng::Transform* transform, glm::vec3 target, float time,
                                                Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    // The start position too is read here, at building; a later link begins from where the
    // transform stood then, on the axes in the mask.
    return CoroutineChainItem::Create(
        host, MoveTo(transform, target, time, axis, space, std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::MoveTo(eng::Component* host, bool chainHead, float time, float x,
                                                float y, float z, Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    return MoveTo(host, chainHead, time, &host->GetTransform(), x, y, z, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::MoveTo(eng::Component* host, bool chainHead, float time,
                                                eng::Transform* transform, float x, float y, float z,
                                                Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    eng::Transform* t = Animated(host, transform);
    // The target is worked out when the link is built. Two links with an offset of 5 on X, both
    // built while X is 0, each run from 0 to 5 and do not add up to 10.
    return MoveTo(host, chainHead, t, Position(*t, space) + glm::vec3(x, y, z), time, axis, space,
                  std::move(onEnd), std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::ScaleTo(eng::Component* host, bool chainHead, glm::vec3 target,
                                                 float time, Axis axis, Action onEnd, SettingsPtr settings) {
    return ScaleTo(host, chainHead, &host->GetTransform(), target, time, axis, std::move(onEnd),
                   std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::ScaleTo(eng::Component* host, bool chainHead,
                                                 eng::Transform* transform, glm::vec3 target, float time,
                                                 Axis axis, Action onEnd, SettingsPtr settings) {
    // As with the moves, the scale at building is the start value of each pass.
    return CoroutineChainItem::Create(
        host, ScaleTo(transform, target, time, axis, std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::RotateTo(eng::Component* host, bool chainHead, float time,
                                                  glm::vec3 target, Axis axis, eng::Space space, Action onEnd,
                                                  SettingsPtr settings) {
    return RotateTo(host, chainHead, time, &host->GetTransform(), target, axis, space, std::move(onEnd),
                    std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::RotateTo(eng::Component* host, bool chainHead, float time,
                                                  eng::Transform* transform, glm::vec3 target, Axis axis,
                                                  eng::Space space, Action onEnd, SettingsPtr settings) {
    // Start angles are read at building, and the angles outside the mask are held at them while
    // this link runs. A turn made by an earlier link on another axis is thus undone.
    return CoroutineChainItem::Create(
        host, Rotate(transform, target, time, axis, space, std::move(onEnd), std::move(settings)), chainHead);
}
CoroutineChainItemPtr CoroutineTemplate::Rotate(eng::Component* host, bool chainHead, float time,
                                                glm::vec3 value, Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    return Rotate(host, chainHead, time, &host->GetTransform(), value, axis, space, std::move(onEnd),
                  std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::Rotate(eng::Component* host, bool chainHead, float time,
                                                eng::Transform* transform, glm::vec3 value, Axis axis,
                                                eng::Space space, Action onEnd, SettingsPtr settings) {
    eng::Transform* t = Animated(host, transform);
    // The current angles plus `value` become a fixed target now, so relative turns in links built
    // together share one starting pose instead of following on from each other.
    return RotateTo(host, chainHead, time, t, Angles(*t, space) + value, axis, space, std::move(onEnd),
                    std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::Rotate(eng::Component* host, bool chainHead, float time, float x,
                                                float y, float z, Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    return Rotate(host, chainHead, time, &host->GetTransform(), glm::vec3(x, y, z), axis, space,
                  std::move(onEnd), std::move(settings));
}
CoroutineChainItemPtr CoroutineTemplate::Rotate(eng::Component* host, bool chainHead, float time,
                                                eng::Transform* transform, float x, float y, float z,
                                                Axis axis, eng::Space space, Action onEnd,
                                                SettingsPtr settings) {
    // Only packs the three angles into a vector; a null transform is resolved by the overload it
    // calls.
    return Rotate(host, chainHead, time, transform, glm::vec3(x, y, z), axis, space, std::move(onEnd),
                  std::move(settings));
}
