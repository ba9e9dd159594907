#pragma once

namespace eng {

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  ///< as Physics::QueriesHitTriggers says (true by default)
    Ignore,     ///< never reports triggers
    Collide,    ///< always reports triggers
};

}  // namespace eng
