#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace eng {
class Canvas;
class GameObject;
class Label;
class RectTransform;
}  // namespace eng

// How the drive mode's report sections write what they see: numbers, object paths and screen
// rectangles in one format, so the driver reads every section alike.
namespace DriveScreenText {

// Below this a canvas group draws nothing a player could see.
constexpr float VISIBLE_ALPHA = 0.01f;

// A label's text as the driver reads it: rich-text tags stripped, lines joined, double quotes turned
// single so the text stays inside its quotes.
std::string LabelText(const eng::Label& label);
// A number with two decimals.
std::string Number(double value);
// The object's path from its root, names joined by '/'; spaces become '_' so the path stays one word.
std::string PathOf(const eng::GameObject& object);
// The rectangle's lower-left corner and size on screen in pixels; false when it lies behind the canvas's
// camera, has no size, or none of it is on screen.
bool ScreenRect(const eng::RectTransform& rect, const eng::Canvas& canvas, glm::vec2& low, glm::vec2& size);

}  // namespace DriveScreenText
