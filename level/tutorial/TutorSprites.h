#pragma once

// The hint overlay's pictures, drawn in code into the sprite library: the pointing hand and the
// darkening with a round hole in its middle.
class TutorSprites {
public:
    static constexpr const char* POINTING_HAND = "TutorPointingHand";
    static constexpr const char* HIGHLIGHT_HOLE = "TutorHighlightHole";
    // The hole picture's side over its hole's diameter: wide enough to cover the screen from any point.
    static constexpr float HIGHLIGHT_HOLE_SPAN = 20.0f;

    // Registers both once per sprite library.
    static void EnsureRegistered();
};
