#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"

// A scene component reached from anywhere through T::Instance(). It registers itself when its object
// wakes and is otherwise looked up among the loaded objects; it is never created.
template <typename T>
class MonoSingleton : public eng::Component {
public:
    // The component woken last, else the first loaded active one; null (and an error line) when none.
    static T* Instance() {
        if (instance == nullptr) {
            instance = eng::SceneManager::FindObjectOfType<T>();
        }
        if (instance == nullptr) {
            eng::Log::Error(eng::Container::TypeName<T>() + " MonoSingleton is null");
        }
        return instance.Get();
    }

protected:
    // A subclass that declares its own Awake without calling this one opts out of the registration.
    void Awake() override { instance = static_cast<T*>(this); }

private:
    static inline eng::Ref<T> instance;
};
