/*
 * Turns normalised time into eased progress with closed formulas chosen by a switch. Evaluate
 * computes most curves in place and passes the elastic and bounce ones to the helpers, which share
 * a phase calculation and a single bounce curve. No state is kept, so a result depends on the
 * arguments alone. Time is not clamped for every curve, so callers should keep it in [0, 1].
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2.0f;
constexpr float TWO_PI = PI * 2.0f;

// Four pieces of one parabola, each moved sideways and up. N equals D squared, so the first piece
// reaches 1 at t = 1 / D; the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1 where
// they end, the last at t = 1.
float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

// Amplitude below 1 is raised to 1, as in the classic formulation: the curve must still reach 1.
void ElasticShape(float amplitude, float period, float& a, float& s) {
    a = amplitude;
    if (a < 1.0f) {
        a = 1.0f;
        // The same value as the general formula gives for an amplitude of 1, as asin(1) is a
        // quarter turn.
        s = period / 4.0f;
    } else {
        // Picks the shift for which a * sin(s * TWO_PI / period) is 1. That makes the wave cancel
        // the offset at OutElastic's start and lets InElastic arrive at 1.
        s = period / TWO_PI * std::asin(1.0f / a);
    }
}

float InElastic(float t, float amplitude, float period) {
    // The exponential is still 2^-10 at the far end, not zero, so the exact end values are
    // returned directly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The period is a divisor below; zero or less selects this curve's own default.
    if (period <= 0.0f) period = 0.3f;
    float a, s;
    ElasticShape(amplitude, period, a, s);
    // Time now runs from -1 to 0, so the swing grows from 2^-10 to full size.
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TWO_PI / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period <= 0.0f) period = 0.3f;
    float a, s;
    ElasticShape(amplitude, period, a, s);
    // The swing shrinks around 1 as time passes, the reverse of InElastic's growth.
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Measured in the doubled time used below, so 0.45 here spans 0.225 of the whole duration.
    if (period <= 0.0f) period = 0.3f * 1.5f;
    float a, s;
    ElasticShape(amplitude, period, a, s);
    // Time now runs from -1 to 1. Both branches give 0.5 at zero, thanks to the shift `s`, so the
    // halves join.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TWO_PI / period));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / period) * 0.5f + 1.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Unset:
            // DEFAULT_EASE must never be Unset, or this call would recurse without end.
            return Evaluate(DEFAULT_EASE, t, overshoot, period);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // `u` runs from -1 to 0 over the second half; at t = 0.5 this gives 0.5 * -1 + 1 =
            // 0.5, meeting the first half.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            // An even power loses the sign of `u`, so it is subtracted from 1, where the odd
            // powers are added.
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            // `u` is not doubled here, so the factor 8 does the scaling: at t = 0.5, 1 - 8 *
            // 0.0625 = 0.5.
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            // The power is 2^-10 at t = 0, so the start needs its own exact zero.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            // The clamp keeps the square root from a negative argument, and so from NaN, if `t`
            // goes slightly past 1.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default,
            // which is the pull backwards; at t = 1 the bracket is exactly 1.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // The first half plays the bounce backwards at half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) * 0.5, about 0.117.
            if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
            return OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace eng
