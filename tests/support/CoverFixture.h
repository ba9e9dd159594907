/*
 * Lets a test hold a scene cover half-way: Show and Hide only store their callback, and the
 * controller's work waits until the test runs it. FinishShow releases a pending show; a pending
 * hide is run by calling PendingHide directly. Both log to a journal the test owns, which must
 * outlive the cover.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/scenes/BaseSceneFaderAnimation.h"
#include "frame/scenes/SceneFaderController.h"

namespace spinetest {

// A cover animation that finishes only when the test says so; it notes every call.
class ManualCoverAnimation : public Nordvik::SceneFader::BaseSceneFaderAnimation {
public:
    std::vector<std::string>* Journal = nullptr;
    std::function<void()> PendingShow;
    std::function<void()> PendingHide;

    void Show(std::function<void()> callback) override {
        Note("cover closing");
        PendingShow = std::move(callback);
    }
    void Hide(std::function<void()> callback) override {
        Note("cover opening");
        PendingHide = std::move(callback);
    }
    void ShowImmediately() override {}
    void HideImmediately() override {}

    void FinishShow() {
        // The callback is taken out and the member cleared before the call, so a Show made from
        // inside the callback keeps its new pending one. A second FinishShow in a row does
        // nothing.
        auto callback = std::move(PendingShow);
        PendingShow = nullptr;
        if (callback) callback();
    }

private:
    void Note(const std::string& text) {
        if (Journal != nullptr) Journal->push_back(text);
    }
};

// A cover object wired as the scene would wire it, kept across loads.
struct Cover {
    SceneFaderController* Controller = nullptr;
    ManualCoverAnimation* Animation = nullptr;

    static Cover Make(std::vector<std::string>* journal) {
        Cover cover;
        eng::GameObject* object = eng::GameObject::Create("SceneFader");
        // Kept inactive until the journal and the controller's fader are set, so the object is
        // fully wired when it turns active.
        object->SetActive(false);
        object->AddComponent<eng::CanvasGroup>();
        cover.Animation = object->AddComponent<ManualCoverAnimation>();
        cover.Animation->Journal = journal;
        cover.Controller = object->AddComponent<SceneFaderController>();
        cover.Controller->androidFader = cover.Animation;
        eng::SceneManager::DontDestroyOnLoad(object);
        object->SetActive(true);
        return cover;
    }
};

}  // namespace spinetest
