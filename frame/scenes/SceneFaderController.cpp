/*
 * Runs the cover as a state machine that moves through Open, Closing, Covered and Opening. Awake
 * finds the animation and the canvas group, Start closes the cover at once, and later Show and
 * Hide hand the movement to the animation and finish in its completion. Each accepted call takes a
 * new operation number, which a completion compares with its own to learn whether a later call has
 * overtaken it. With a part missing the states still advance, immediately, so callers that wait
 * for them are not stuck.
 */
#include "frame/scenes/SceneFaderController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Nordvik::SceneFader {

void SceneFaderController::Awake() {
    canvasGroup = GetComponent<eng::CanvasGroup>();
    // Searches the whole object, not just the assigned component, and keeps the first component
    // that implements the interface. The Ref stored beside the raw pointer is what HasParts tests
    // later.
    if (BaseSceneFaderAnimation* chosen = androidFader.Get()) {
        for (const auto& component : chosen->GetGameObject().Components()) {
            if (auto* animation = dynamic_cast<ISceneFaderAnimation*>(component.get())) {
                fader = animation;
                _faderComponent = component.get();
                break;
            }
        }
    }
    if (!HasParts()) {
        // Without its parts the cover cannot run; scene loads must still go on, uncovered.
        eng::Log::Error(
            "SceneFaderController: no cover animation or canvas group; scene changes run uncovered");
    }
}

void SceneFaderController::Start() {
    ShowImmediately();
}

bool SceneFaderController::HasParts() const {
    return fader && _faderComponent && canvasGroup;
}

void SceneFaderController::SetBlocking(bool blocking) {
    if (eng::CanvasGroup* group = canvasGroup.Get()) group->BlocksRaycasts = blocking;
}

bool SceneFaderController::Shown() const {
    return _state == CoverState::Covered;
}

void SceneFaderController::Show(std::function<void()> callback) {
    if (_state == CoverState::Covered) return;
    const std::uint64_t operation = ++_operation;
    if (!HasParts()) {
        _state = CoverState::Covered;
        if (callback) callback();
        return;
    }
    // Set before the animation starts, so a completion that arrives during the call finds Closing
    // and can turn it into Covered.
    _state = CoverState::Closing;
    eng::Ref<SceneFaderController> self(this);
    fader->Show([self, operation, callback] {
        SceneFaderController* controller = self.Get();
        if (!controller) return;
        const bool current = operation == controller->_operation;
        // A restarted show completes every run it started, and the first to finish covers the
        // screen; a run overtaken by an opening is stale.
        if (!current && controller->_state != CoverState::Closing &&
            controller->_state != CoverState::Covered)
            return;
        if (callback) callback();
        // The callback above ran with the state still Closing on a first completion, so a Hide
        // called from inside it was ignored.
        if (controller->_state == CoverState::Closing) controller->_state = CoverState::Covered;
    });
    SetBlocking(true);
}

void SceneFaderController::Hide(std::function<void()> callback) {
    if (_state != CoverState::Covered) return;
    const std::uint64_t operation = ++_operation;
    if (!HasParts()) {
        _state = CoverState::Open;
        if (callback) callback();
        return;
    }
    _state = CoverState::Opening;
    eng::Ref<SceneFaderController> self(this);
    fader->Hide([self, operation, callback] {
        SceneFaderController* controller = self.Get();
        // A show started since then owns the cover now.
        if (!controller || operation != controller->_operation) return;
        controller->SetBlocking(false);
        if (callback) callback();
        // The callback may have called Show, which has already set Closing; writing Open over that
        // would lose the new run.
        if (controller->_operation == operation) controller->_state = CoverState::Open;
    });
}

void SceneFaderController::ShowImmediately() {
    // Makes a pending hide completion stale, so it cannot unblock touches under the closed cover.
    ++_operation;
    if (!HasParts()) {
        _state = CoverState::Covered;
        return;
    }
    fader->ShowImmediately();
    SetBlocking(true);
    _state = CoverState::Covered;
}

void SceneFaderController::HideImmediately() {
    if (_state != CoverState::Covered) return;
    ++_operation;
    if (!HasParts()) {
        _state = CoverState::Open;
        return;
    }
    fader->HideImmediately();
    SetBlocking(false);
    _state = CoverState::Open;
}

}  // namespace Nordvik::SceneFader
