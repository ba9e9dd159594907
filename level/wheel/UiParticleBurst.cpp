/*
 * Each Play creates sparkles as children of this object, and every sparkle runs its own sequence
 * of moving, shrinking and fading before its object is destroyed. Bursts can therefore overlap,
 * and the child count tells how many sparkles are left, provided nothing else is parented here.
 */
#include "level/wheel/UiParticleBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"

void UiParticleBurst::Play() {
    constexpr float TWO_PI = 6.2831853f;
    // Sizes are screen pixels (the caller scales them to the screen): undo the canvas's own scaling.
    const float canvasScale = GetTransform().GetLossyScale().x;
    // With Scale 540 and a canvas scale of 2 this is 270, so a Reach of 0.4 becomes 108 canvas
    // units, or 216 pixels. A canvas scale of zero or less counts as 1.
    const float pixels = Scale / (canvasScale > 0.0f ? canvasScale : 1.0f);
    for (int i = 0; i < Count; ++i) {
        // Colours repeat in list order; an empty list gives white and avoids a modulo by zero.
        const glm::vec4 color =
            Colors.empty() ? glm::vec4(1.0f) : Colors[static_cast<std::size_t>(i) % Colors.size()];
        const float size = SparkleSize * pixels * eng::Random::Range(0.7f, 1.3f);
        eng::Image* sparkle =
            eng::UiFactory::CreateImage("Sparkle", &GetTransform(), Sprite, color, {size, size});
        sparkle->RaycastTarget = false;
        // Evenly round the circle with some jitter, so no burst leaves a gap.
        const float angle = (static_cast<float>(i) + eng::Random::Range(0.0f, 0.8f)) * TWO_PI / Count;
        const float distance = Reach * pixels * eng::Random::Range(0.6f, 1.0f);
        eng::Transform& transform = sparkle->GetTransform();
        eng::SequencePtr flight = eng::Tweens::NewSequence();
        auto move = eng::TransformTweens::MoveLocal(
            transform, {std::cos(angle) * distance, std::sin(angle) * distance, 0.0f}, Lifetime);
        move->SetEase(eng::Ease::OutCubic);
        flight->Insert(0.0f, move);
        // Starts at 40% of the flight and takes the other 60%, so it ends together with the move:
        // for 0.9 s, from 0.36 s on for 0.54 s.
        flight->Insert(Lifetime * 0.4f, eng::TransformTweens::Scale(transform, 0.2f, Lifetime * 0.6f));
        flight->Insert(Lifetime * 0.4f, eng::UiTweens::Fade(*sparkle, 0.0f, Lifetime * 0.6f));
        eng::GameObject* object = &sparkle->GetGameObject();
        eng::Ref<eng::GameObject> alive(object);
        flight->SetTarget(this);
        flight->OnComplete([alive] {
            if (alive) eng::Object::Destroy(alive.Get());
        });
    }
}

int UiParticleBurst::LiveSparkles() const {
    return static_cast<int>(GetTransform().ChildCount());
}
