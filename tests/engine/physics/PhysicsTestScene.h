#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace eng::test {

/// A headless run whose frames last exactly one physics step (0.02 s).
inline LaunchOptions OneStepFrames() {
    LaunchOptions options = Application::HeadlessOptions();
    options.FixedDt = 0.02;
    return options;
}

/// Writes every trigger callback of its object as "<frame> <object> <enter|stay|exit> <other>".
struct TriggerRecorder : Component {
    explicit TriggerRecorder(std::vector<std::string>* log) : Log(log) {}
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void Write(const char* what, Collider& other) {
        Log->push_back(std::to_string(Time::FrameCount()) + " " + GetName() + " " + what + " " +
                       other.GetName());
    }
    std::vector<std::string>* Log;
};

/// An object at `position` with a collider of type T.
template <typename T>
T* MakeCollider(const std::string& name, const glm::vec3& position, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    T* collider = object->AddComponent<T>();
    collider->SetIsTrigger(trigger);
    return collider;
}

}  // namespace eng::test
