#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Action.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"

// The scene's touch area: reports touches, releases and drags (as screen fractions) while the
// scene has a main camera.
class InputSystem : public eng::Component,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler,
                    public eng::IDragHandler {
public:
    bool multiTouchEnabled = true;
    eng::Ref<eng::Camera> mainCamera;
    glm::vec3 previousMousePosition{0.0f};
    glm::vec3 currentMousePosition{0.0f};
    glm::vec3 deltaMousePosition{0.0f};

    eng::Action<> OnTouch;
    eng::Action<> OnRelease;
    eng::Action<glm::vec2> OnDragAction;

    // The cached main camera, re-taken when it is missing or destroyed.
    eng::Camera* MainCamera();
    bool IsCameraIncluded();

    void Start() override;
    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;

    // The primary pointer's latest movement as screen fractions, polled.
    glm::vec2 GetNormalizedDragInput();

    // The boot scene's input area: a clear full-screen hit area under every other canvas.
    static InputSystem* Create(eng::Transform* parent);
};
