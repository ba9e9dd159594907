#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

class Component;

/// Scenes by build index, built by code; loading (single mode, asynchronous over frames), objects kept
/// across loads, and object lookup. Static interface over the state of the running Application.
class SceneManager {
public:
    /// Builds a scene's objects (and wires them, runs its installer) into `scene`, which is active meanwhile.
    using SceneBuilder = std::function<void(Scene& scene)>;

    /// Registers the builder of build index `buildIndex` (replacing an earlier one).
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    /// Number of registered build scenes (the highest index + 1).
    static int SceneCountInBuildSettings();
    /// Requests a single-mode load of `buildIndex`: at the end of the next frame every loaded scene is
    /// unloaded (objects kept across loads stay), the new scene is built (its objects wake) and becomes
    /// active, then the operation completes. Requests are served one per frame in order.
    /// Throws std::out_of_range for an unregistered index.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Loads `buildIndex` at once (unloading the others); for start-up and tests.
    static void LoadSceneImmediate(int buildIndex);
    /// Requests the unload of a loaded scene at the end of the next frame. Throws std::out_of_range when
    /// no loaded scene has that index.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    /// The active scene (new objects go there).
    static Scene& GetActiveScene();
    /// Number of loaded scenes (not counting the scene of objects kept across loads).
    static int SceneCount();
    /// Loaded scene `index` in load order; throws std::out_of_range.
    static Scene& GetSceneAt(int index);
    /// True while a requested load or unload has not finished.
    static bool IsLoading();

    /// Keeps `object`'s root game object (a game object or a component's) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);
    /// First component of type T (in creation order) on a loaded object that is active in the hierarchy
    /// (any object with `includeInactive`); null when none. T may be a component class, a base class or an
    /// interface; the look-up visits only the classes that are T's.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* best = nullptr;
        std::uint32_t bestIndex = UINT32_MAX;
        const auto& byType = ComponentsByType();
        for (ComponentTypeId exact = 0; exact < byType.size(); ++exact) {
            for (Component* c : byType[exact]) {
                if (!c) continue;
                T* t = ComponentTypes::As<T>(c, exact);
                if (!t) break;  // no component of this class is a T
                if (c->_registryIndex >= bestIndex) break;
                if (Findable(c, includeInactive)) {
                    best = t;
                    bestIndex = c->_registryIndex;
                    break;
                }
            }
        }
        return best;
    }
    /// Every such component of type T, in creation order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<std::pair<std::uint32_t, T*>> found;
        int classes = 0;
        const auto& byType = ComponentsByType();
        for (ComponentTypeId exact = 0; exact < byType.size(); ++exact) {
            const std::size_t before = found.size();
            for (Component* c : byType[exact]) {
                if (!c) continue;
                T* t = ComponentTypes::As<T>(c, exact);
                if (!t) break;  // no component of this class is a T
                if (Findable(c, includeInactive)) found.emplace_back(c->_registryIndex, t);
            }
            if (found.size() != before) ++classes;
        }
        // Each class's list is in creation order already; several classes interleave.
        if (classes > 1)
            std::sort(found.begin(), found.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> result;
        result.reserve(found.size());
        for (const auto& entry : found) result.push_back(entry.second);
        return result;
    }

    // ---- frame-loop side (used by Application) ----

    /// Starts empty: no registered scenes' objects, one untitled active scene.
    static void Reset();
    /// Destroys every object of every scene (OnDisable/OnDestroy run) and forgets the registry.
    static void Shutdown();
    /// Runs Start for components that became live since the last call, then Update (phase 3).
    static void RunStartAndUpdate();
    /// Runs FixedUpdate on every live, started component.
    static void RunFixedUpdate();
    /// Runs LateUpdate on every live, started component.
    static void RunLateUpdate();
    /// Deferred destroys, then at most one due scene load or unload (phase 8).
    static void RunEndOfFrame();
    /// Calls OnApplicationPause on every live component.
    static void BroadcastPause(bool paused);
    /// Calls OnApplicationFocus on every live component.
    static void BroadcastFocus(bool focused);
    /// Every registered component in creation order (entries may be null after destroy).
    static const std::vector<Component*>& AllComponents();
    /// Number of live game objects in all scenes.
    static std::size_t ObjectCount();

    /// True when the frame loop calls the component's per-frame callbacks (started and live).
    static bool IsUpdating(const Component* c) { return c->_started && c->_live; }

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;
    static bool Findable(const Component* c, bool includeInactive);
    // Registered components by exact class, each list in creation order (entries may be null).
    static const std::vector<std::vector<Component*>>& ComponentsByType();
    static void RegisterObject(GameObject* object, std::unique_ptr<GameObject> owned);
    static void RegisterComponent(Component* component);
    static void QueueStart(Component* component);
    static void QueueDestroy(Object* object);
    static void ReleaseObject(GameObject* object);
    static void UnregisterComponent(Component* component);
    static Scene& PersistentScene();
};

}  // namespace eng
