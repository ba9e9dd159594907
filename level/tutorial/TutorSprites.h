#pragma once

// The hint overlay's pictures, drawn in code into the sprite library: the pointing hand, the darkening
// with a round hole in its middle and the ring around the hole.
class TutorSprites {
public:
    static constexpr const char* POINTING_HAND = "TutorPointingHand";
    static constexpr const char* HIGHLIGHT_HOLE = "TutorHighlightHole";
    // A thin ring filling its picture, to frame the hole.
    static constexpr const char* HIGHLIGHT_RING = "TutorHighlightRing";
    // The hole picture's side over its hole's diameter: wide enough to cover the screen from any point.
    static constexpr float HIGHLIGHT_HOLE_SPAN = 20.0f;

    // Registers them once per sprite library.
    static void EnsureRegistered();
};
