/*
 * Turns star presses into a rating and sends it out with the submit event. Initialize clears both
 * events, so an owner has to add its listeners after calling it. AnimatePopUpShow hides submit and
 * cancel, and the first StarClick brings them in; later clicks change just the stars and the
 * rating.
 */
#include "level/popups/rateus/RateUsCustomPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void RateUsCustomPopUp::Initialize() {
    OnSubmitClicked.RemoveAllListeners();
    OnCancelClicked.RemoveAllListeners();
    if (_submitButton) {
        _submitButton->RemoveAllListeners();
        _submitButton->AddListener(eng::Delegate<>(*this, [this] { OnSubmitClicked.Invoke(rating); }));
    }
    if (_cancelButton) {
        _cancelButton->RemoveAllListeners();
        _cancelButton->AddListener(eng::Delegate<>(*this, [this] { OnCancelClicked.Invoke(); }));
    }
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (!starButtons[i]) continue;
        starButtons[i]->RemoveAllListeners();
        // Copied into the listener by value, because the loop counter is gone when the press
        // comes.
        const int id = static_cast<int>(i);
        starButtons[i]->AddListener(eng::Delegate<>(*this, [this, id] { StarClick(id); }));
    }
    for (std::size_t i = 0; i < stars.size(); ++i) ShowStar(i, false);
    // An earlier choice on this object would leave submit reachable with stars shown empty.
    rating = 0;
    isStarSelected = false;
}

eng::Task<> RateUsCustomPopUp::AnimatePopUpShow() {
    if (_submitButton) _submitButton->GetGameObject().SetActive(false);
    if (_cancelButton) _cancelButton->GetGameObject().SetActive(false);
    eng::Task<> shown = PopUp::AnimatePopUpShow();
    co_await shown;
}

void RateUsCustomPopUp::StarClick(int id) {
    // The id counts from zero: a press on the third star passes 2, gives rating 3 and fills stars
    // 0 to 2.
    rating = id + 1;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const bool full = static_cast<int>(i) <= id;
        ShowStar(i, full);
        if (full && i < starButtons.size() && starButtons[i]) starButtons[i]->TriggerExternalPump();
    }
    // Changing the choice must not make the two buttons shrink and pop in again.
    if (isStarSelected) return;
    isStarSelected = true;
    float delay = 0.0f;
    for (BasicButton* button : {_submitButton.Get(), _cancelButton.Get()}) {
        if (button) {
            button->GetGameObject().SetActive(true);
            eng::Transform& transform = button->GetTransform();
            eng::Tweens::Kill(&transform);
            transform.SetLocalScale(glm::vec3(0.0f));
            auto tween = eng::TransformTweens::Scale(transform, 1.0f, 0.5f);
            tween->SetEase(eng::Ease::OutBack);
            tween->SetDelay(delay);
        }
        // Grows even when a button is missing, so cancel keeps its start 0.25 seconds after
        // submit.
        delay += 0.25f;
    }
}

void RateUsCustomPopUp::ShowStar(std::size_t index, bool full) {
    // The index is not checked here; callers stay below stars.size().
    if (stars[index]) stars[index]->SetSprite(full ? fullStar : emptyStar);
}
