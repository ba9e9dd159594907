#include "frame/visuals/BackgroundScroller.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void BackgroundScroller::Update() {
    eng::Image* image = _img.Get();
    if (!_animate || !image) return;
    glm::vec4 rect = image->GetUvRect();
    rect.x += _x * eng::Time::DeltaTime();
    rect.y += _y * eng::Time::DeltaTime();
    // The sprite repeats every whole unit: keeping the offset small keeps float steps fine after hours.
    rect.x -= std::floor(rect.x);
    rect.y -= std::floor(rect.y);
    image->SetUvRect(rect);
}
