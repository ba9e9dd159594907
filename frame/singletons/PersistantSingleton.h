#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"

// A component that lives for the whole run: found or created on first use, kept across scene loads and
// switched back on when found disabled.
template <typename T>
class PersistantSingleton : public eng::Component {
public:
    // The live instance; never null.
    static T* Instance() {
        if (_instance == nullptr) {
            _instance = InitSingleton();
        }
        if (!_instance->GetGameObject().ActiveInHierarchy()) {
            eng::Log::Info("T is disabled, enabling");
            try {
                _instance->GetGameObject().SetActive(true);
            } catch (...) {
                // The stored instance is still the one to hand out.
            }
        }
        return _instance.Get();
    }

    // Looks the instance up among the loaded active objects, or creates one on an object named after T.
    static T* InitSingleton() {
        _instance = eng::SceneManager::FindObjectOfType<T>();
        if (_instance == nullptr) {
            eng::GameObject* owner = eng::GameObject::Create(SimpleTypeName());
            _instance = owner->AddComponent<T>();
        }
        eng::SceneManager::DontDestroyOnLoad(_instance.Get());
        return _instance.Get();
    }

    T* EnsureInitialized() { return Instance(); }

private:
    static std::string SimpleTypeName() {
        std::string name = eng::Container::TypeName<T>();
        const auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }

    static inline eng::Ref<T> _instance;
};
