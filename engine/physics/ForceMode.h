#pragma once

namespace eng {

/// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           ///< newtons (newton metres), spread over the next physics step; depends on mass
    Acceleration,    ///< metres per second squared over the next step; ignores mass
    Impulse,         ///< newton seconds, applied at once; depends on mass
    VelocityChange,  ///< metres (radians) per second, added at once; ignores mass
};

}  // namespace eng
