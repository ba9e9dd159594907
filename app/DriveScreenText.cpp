/*
 * Turns live scene objects into the plain fields of a one-line text record. LabelText and PathOf
 * swap out characters that would split or end a field early, while ScreenRect projects a UI
 * rectangle through its canvas's matrix into pixels. The functions share no state, so a result
 * describes the scene only at the moment of the call.
 */
#include "app/DriveScreenText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/core/ConsoleText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace DriveScreenText {

std::string LabelText(const eng::Label& label) {
    std::string text = eng::ConsoleText::Render(label.GetText(), false);
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string PathOf(const eng::GameObject& object) {
    std::string path;
    // Climbs from the object to its root, putting each parent's name in front: "Sword", then
    // "ArmR/Sword", then "Body/ArmR/Sword".
    for (const eng::Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        std::string name = t->GetGameObject().GetName();
        std::replace(name.begin(), name.end(), ' ', '_');
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

bool ScreenRect(const eng::RectTransform& rect, const eng::Canvas& canvas, glm::vec2& low, glm::vec2& size) {
    const float width = static_cast<float>(eng::Screen::Width());
    const float height = static_cast<float>(eng::Screen::Height());
    const glm::mat4 toClip = canvas.ViewProjection();
    // Inverted infinite bounds, so the first corner replaces both.
    low = glm::vec2{INFINITY};
    glm::vec2 high{-INFINITY};
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        glm::vec4 clip = toClip * glm::vec4(corner, 1.0f);
        // Dividing by a zero or negative w would give a meaningless or mirrored point, so a single
        // such corner rejects the whole rectangle. `size` is then left unwritten and `low` is not
        // usable.
        if (clip.w <= 0.0f) return false;
        clip /= clip.w;
        // Maps -1..1 to 0..width: x = 0.5 on a 1080-pixel width gives 0.75 * 1080 = 810.
        const glm::vec2 pixel{(clip.x * 0.5f + 0.5f) * width, (clip.y * 0.5f + 0.5f) * height};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    size = high - low;
    // Partial overlap is enough, and the result is not clipped, so `low` may be negative.
    return size.x >= 1.0f && size.y >= 1.0f && high.x > 0.0f && high.y > 0.0f && low.x < width &&
           low.y < height;
}

}  // namespace DriveScreenText
