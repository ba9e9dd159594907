/*
 * Holds the scenes, game objects and components of the current application in one State and runs
 * their per-frame callbacks. Reset opens the State, and nearly everything else throws until it
 * has. Objects and components store their own slot numbers, so removal needs no search of the main
 * lists. A removed component only leaves a null in its slot, which lets a running pass go on by
 * index. Destroys, loads and unloads are queued during the frame and carried out in RunEndOfFrame,
 * which also closes up the null slots.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/LifecycleCall.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

struct Registered {
    std::string Name;
    SceneManager::SceneBuilder Builder;
};

// A queued load, or an unload when Load is false. Frame is the frame of the request, which
// RunEndOfFrame compares with the current one to hold it back until a later frame.
struct Request {
    bool Load;
    int BuildIndex;
    std::shared_ptr<AsyncOperation> Operation;
    std::int64_t Frame;
};

// Life is shared with the object, so its Alive flag can still be read after Target has been freed.
struct PendingDestroy {
    Object* Target;
    std::shared_ptr<ObjectLife> Life;
};

// Objects owns the game objects; the component lists hold plain pointers and may contain nulls. A
// component sits in Components, in one ByType list, and in a callback list for each of the three
// update callbacks its class overrides.
struct State {
    std::map<int, Registered> Registry;
    std::vector<std::unique_ptr<Scene>> Loaded;
    std::unique_ptr<Scene> Persistent;
    Scene* Active = nullptr;
    std::vector<std::unique_ptr<GameObject>> Objects;
    std::vector<Component*> Components;
    std::vector<std::vector<Component*>> ByType;  // by exact class id
    // Null slots in Components alone; this count decides when all the lists are compacted.
    std::size_t NullComponents = 0;
    // Per-callback lists: only components whose class overrides the callback.
    std::vector<Component*> UpdateList, LateUpdateList, FixedUpdateList;
    std::vector<Component*> PendingStart;
    std::vector<PendingDestroy> Destroys;
    std::deque<Request> Requests;
    bool Open = false;  // between Reset and Shutdown
};

// The current application's scenes, or null.
State* Find() {
    if (!Application::Exists()) return nullptr;
    State* state = Application::Current().Systems().Find<State>();
    return state && state->Open ? state : nullptr;
}

State& S() {
    State* state = Find();
    if (!state) throw std::logic_error("No Application: create one before using scenes or game objects");
    return *state;
}

// Calls `call` on every started, live component of `list` that exists when the pass begins.
template <typename F>
void RunEach(std::vector<Component*>& list, const char* what, F call) {
    // The count is fixed and slots are read by index because a callback may append to the list and
    // move its storage. Nothing may shorten the list during a pass, which is why removal only
    // nulls slots.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Components are scattered on the heap; fetch ahead (object start and its first fields).
        if (i + 16 < count && list[i + 16] != nullptr) {
            __builtin_prefetch(list[i + 16]);
            __builtin_prefetch(reinterpret_cast<const char*>(list[i + 16]) + 64);
        }
        Component* c = list[i];
        // Tested at each component's turn rather than up front, since an earlier callback in the
        // same pass may have removed or disabled it.
        if (c && SceneManager::IsUpdating(c)) LifecycleCall(*c, what, [&] { call(c); });
    }
}

}  // namespace

void SceneManager::Reset() {
    // The old state is shut down while it can still be found, so callbacks of the objects being
    // destroyed can use this class.
    if (Find()) Shutdown();
    State& s = Application::Current().Systems().Renew<State>();
    s.Open = true;
    // An empty start-up scene, so there is an active scene before the first load.
    s.Loaded.push_back(std::make_unique<Scene>(-1, "Untitled"));
    s.Active = s.Loaded.back().get();
}

void SceneManager::Shutdown() {
    State* state = Find();
    if (!state) return;
    State& s = *state;
    auto destroyRoots = [](Scene* scene) {
        // Walks a copy, so the scene's own root list may change while its roots are destroyed.
        std::vector<GameObject*> roots = scene->GetRootGameObjects();
        for (GameObject* root : roots) root->DestroyTree();
    };
    // Loaded scenes first, then objects kept across loads; repeat while callbacks create more.
    for (int pass = 0; pass < 8 && !s.Objects.empty(); ++pass) {
        // The pass limit keeps callbacks that create objects on every destroy from holding the
        // shutdown forever.
        for (auto& scene : s.Loaded) destroyRoots(scene.get());
        if (s.Persistent) destroyRoots(s.Persistent.get());
    }
    // Requests still queued are dropped without Finish being called on their operations.
    for (auto& request : s.Requests) request.Operation.reset();
    Application::Current().Systems().Renew<State>();  // closed and empty
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Negative indices are kept out because -1 marks the scenes that are made here without a
    // builder.
    if (buildIndex < 0) throw std::out_of_range("Build index must not be negative");
    S().Registry[buildIndex] = Registered{std::move(name), std::move(builder)};
}

int SceneManager::SceneCountInBuildSettings() {
    State& s = S();
    // One past the highest index, not the number of entries: scenes registered as 0 and 3 give 4.
    return s.Registry.empty() ? 0 : s.Registry.rbegin()->first + 1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    State& s = S();
    if (!s.Registry.count(buildIndex))
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) +
                                " is not registered");
    auto op = std::make_shared<AsyncOperation>();
    // Requested in frame 10, the load is held at the end of frame 10 and can run at the end of
    // frame 11 at the earliest, later if other requests are ahead of it.
    s.Requests.push_back(Request{true, buildIndex, op, Time::FrameCount()});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    State& s = S();
    // Checks only the moment of the request; the scene may be gone when its turn comes, and
    // RunEndOfFrame then just finishes the operation.
    bool found = std::any_of(s.Loaded.begin(), s.Loaded.end(), [buildIndex](const auto& scene) {
        return scene->GetBuildIndex() == buildIndex;
    });
    if (!found) throw std::out_of_range("No loaded scene has build index " + std::to_string(buildIndex));
    auto op = std::make_shared<AsyncOperation>();
    s.Requests.push_back(Request{false, buildIndex, op, Time::FrameCount()});
    return op;
}

bool SceneManager::IsLoading() {
    return !S().Requests.empty();
}

void SceneManager::LoadSceneImmediate(int buildIndex) {
    State& s = S();
    auto it = s.Registry.find(buildIndex);
    if (it == s.Registry.end())
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) +
                                " is not registered");
    // Single mode: everything loaded goes (objects kept across loads stay), then the new scene is built.
    std::vector<std::unique_ptr<Scene>> old = std::move(s.Loaded);
    s.Loaded.clear();
    // The new scene is made active before the old ones are destroyed, so GetActiveScene has a
    // valid scene to return to callbacks that run during the destruction.
    auto scene = std::make_unique<Scene>(buildIndex, it->second.Name);
    Scene* raw = scene.get();
    s.Loaded.push_back(std::move(scene));
    s.Active = raw;
    for (auto& o : old) {
        std::vector<GameObject*> roots = o->GetRootGameObjects();
        for (GameObject* root : roots) root->DestroyTree();
        o->_loaded = false;
    }
    // A copy, because the builder may register this same index again and so replace the stored
    // function while it runs. If it throws, the scene stays loaded with whatever was built so far.
    SceneBuilder builder = it->second.Builder;
    if (builder) {
        try {
            builder(*raw);
        } catch (const std::exception& e) {
            Log::Exception("Exception while building scene '" + raw->GetName() + "': " + e.what());
        }
    }
}

Scene& SceneManager::GetActiveScene() {
    return *S().Active;
}

// The scene of objects kept across loads is held outside Loaded, so it is neither counted here nor
// reachable through GetSceneAt.
int SceneManager::SceneCount() {
    return static_cast<int>(S().Loaded.size());
}

Scene& SceneManager::GetSceneAt(int index) {
    State& s = S();
    if (index < 0 || index >= static_cast<int>(s.Loaded.size()))
        throw std::out_of_range("Scene index out of range");
    return *s.Loaded[static_cast<std::size_t>(index)];
}

Scene& SceneManager::PersistentScene() {
    State& s = S();
    if (!s.Persistent) s.Persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    return *s.Persistent;
}

void SceneManager::DontDestroyOnLoad(Object* object) {
    // Accepts a game object or a component, which stands for its game object; null, dead and other
    // objects are ignored.
    if (!IsAlive(object)) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        auto* component = dynamic_cast<Component*>(object);
        if (!component) return;
        go = &component->GetGameObject();
    }
    // The whole tree moves, because a scene lists only roots and a child cannot be kept apart from
    // its parent.
    GameObject* root = &go->GetTransform().Root()->GetGameObject();
    Scene& persistent = PersistentScene();
    // Already kept: going on would only move the root to the end of the same list.
    if (&root->GetScene() == &persistent) return;
    auto& roots = root->GetScene()._roots;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    persistent._roots.push_back(root);
    root->SetSceneRecursive(&persistent);
}

// Accepts null, since the lists returned by ComponentsByType and AllComponents can contain empty
// slots.
bool SceneManager::Findable(const Component* c, bool includeInactive) {
    if (!c || !c->IsAlive()) return false;
    return includeInactive || c->GetGameObject().ActiveInHierarchy();
}

const std::vector<std::vector<Component*>>& SceneManager::ComponentsByType() {
    return S().ByType;
}

const std::vector<Component*>& SceneManager::AllComponents() {
    return S().Components;
}

std::size_t SceneManager::ObjectCount() {
    return S().Objects.size();
}

void SceneManager::RegisterObject(GameObject* object, std::unique_ptr<GameObject> owned) {
    State& s = S();
    // The slot number is what lets ReleaseObject find the object without a search.
    object->_registryIndex = s.Objects.size();
    s.Objects.push_back(std::move(owned));
}

void SceneManager::ReleaseObject(GameObject* object) {
    State& s = S();
    std::size_t index = object->_registryIndex;
    // Does nothing unless the stored slot really holds this object, so a stale index cannot
    // release another one.
    if (index >= s.Objects.size() || s.Objects[index].get() != object) return;
    std::unique_ptr<GameObject> owned = std::move(s.Objects[index]);
    // The last object fills the gap: with five objects, releasing slot 1 moves the one in slot 4
    // there and sets its index to 1. The order of Objects is therefore not kept.
    if (index + 1 != s.Objects.size()) {
        s.Objects[index] = std::move(s.Objects.back());
        s.Objects[index]->_registryIndex = index;
    }
    s.Objects.pop_back();
    // Freed last, when the registry is consistent again, in case the destructor leads back into
    // it.
    owned.reset();
}

void SceneManager::RegisterComponent(Component* component) {
    State& s = S();
    component->_registryIndex = static_cast<std::uint32_t>(s.Components.size());
    s.Components.push_back(component);
    // The class id is used directly as the index: an id of 5 with three lists present grows ByType
    // to six, leaving the unused ones empty.
    if (s.ByType.size() <= component->_typeId) s.ByType.resize(component->_typeId + 1);
    auto& sameClass = s.ByType[component->_typeId];
    component->_typeListIndex = static_cast<std::uint32_t>(sameClass.size());
    sameClass.push_back(component);
    // The same bits select the lists to clear in UnregisterComponent, so they and the class id
    // must not change in between.
    if (component->_callbacks & detail::CALLS_UPDATE) {
        component->_updateIndex = static_cast<std::uint32_t>(s.UpdateList.size());
        s.UpdateList.push_back(component);
    }
    if (component->_callbacks & detail::CALLS_LATE_UPDATE) {
        component->_lateUpdateIndex = static_cast<std::uint32_t>(s.LateUpdateList.size());
        s.LateUpdateList.push_back(component);
    }
    if (component->_callbacks & detail::CALLS_FIXED_UPDATE) {
        component->_fixedUpdateIndex = static_cast<std::uint32_t>(s.FixedUpdateList.size());
        s.FixedUpdateList.push_back(component);
    }
}

void SceneManager::UnregisterComponent(Component* component) {
    // Uses Find rather than S, so a component that goes after the state has closed is ignored
    // instead of causing a throw.
    State* state = Find();
    if (!state) return;
    State& s = *state;
    std::size_t index = component->_registryIndex;
    if (index < s.Components.size() && s.Components[index] == component) {
        // Nulled, not erased: erasing would shift later components under a running pass and make
        // their stored indices wrong.
        s.Components[index] = nullptr;
        ++s.NullComponents;
        auto clear = [component](std::vector<Component*>& list, std::size_t i) {
            if (i < list.size() && list[i] == component) list[i] = nullptr;
        };
        if (component->_typeId < s.ByType.size())
            clear(s.ByType[component->_typeId], component->_typeListIndex);
        if (component->_callbacks & detail::CALLS_UPDATE) clear(s.UpdateList, component->_updateIndex);
        if (component->_callbacks & detail::CALLS_LATE_UPDATE)
            clear(s.LateUpdateList, component->_lateUpdateIndex);
        if (component->_callbacks & detail::CALLS_FIXED_UPDATE)
            clear(s.FixedUpdateList, component->_fixedUpdateIndex);
    }
    // PendingStart has no stored index, so it is searched, but only for components flagged as
    // waiting in it.
    if (component->_startQueued) {
        component->_startQueued = false;
        std::replace(s.PendingStart.begin(), s.PendingStart.end(), component,
                     static_cast<Component*>(nullptr));
    }
}

void SceneManager::QueueStart(Component* component) {
    // The flag keeps a component from being queued twice before its Start.
    if (component->_startQueued) return;
    component->_startQueued = true;
    S().PendingStart.push_back(component);
}

void SceneManager::QueueDestroy(Object* object) {
    // An object may be queued more than once; the Alive test in RunEndOfFrame skips the entries
    // left after its destruction.
    S().Destroys.push_back(PendingDestroy{object, object->Life()});
}

void SceneManager::RunStartAndUpdate() {
    State& s = S();
    // Starts first, including components that a Start enables.
    while (!s.PendingStart.empty()) {
        std::vector<Component*> batch;
        // Start calls may queue more components; these go into the emptied list and are taken by
        // the next round of the loop, still ahead of Update.
        batch.swap(s.PendingStart);
        for (Component* c : batch) {
            if (!c) continue;
            c->_startQueued = false;
            // A component that is no longer live by now is skipped, but its flag is already
            // cleared, so it can be queued again. Setting _started before the call keeps Start
            // from running twice.
            if (c->_live && !c->_started && c->IsAlive()) {
                c->_started = true;
                LifecycleCall(*c, "Start", [c] { c->Start(); });
            }
        }
    }
    // Components added during Update start next frame.
    RunEach(s.UpdateList, "Update", [](Component* c) { c->Update(); });
}

void SceneManager::RunFixedUpdate() {
    RunEach(S().FixedUpdateList, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}

void SceneManager::RunLateUpdate() {
    RunEach(S().LateUpdateList, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void SceneManager::BroadcastPause(bool paused) {
    State& s = S();
    // The size is read again on each step, so unlike in RunEach, components added by a callback
    // are reached too. Components that have not started yet are also called.
    for (std::size_t i = 0; i < s.Components.size(); ++i) {
        Component* c = s.Components[i];
        if (c && c->_live)
            LifecycleCall(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void SceneManager::BroadcastFocus(bool focused) {
    State& s = S();
    for (std::size_t i = 0; i < s.Components.size(); ++i) {
        Component* c = s.Components[i];
        if (c && c->_live)
            LifecycleCall(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    }
}

void SceneManager::RunEndOfFrame() {
    State& s = S();
    // Deferred destroys, including ones requested by OnDestroy while this runs.
    for (std::size_t i = 0; i < s.Destroys.size(); ++i) {
        // Copied out, because DestroyNow can queue further destroys and move the vector's storage.
        PendingDestroy d = s.Destroys[i];
        if (d.Life->Alive) d.Target->DestroyNow();
    }
    s.Destroys.clear();

    // At most one request is carried out per call, in the order they were made.
    if (!s.Requests.empty() && s.Requests.front().Frame < Time::FrameCount()) {
        // Taken off the queue first, so IsLoading no longer counts it while it runs and callbacks
        // can queue new requests behind the rest.
        Request request = std::move(s.Requests.front());
        s.Requests.pop_front();
        if (request.Load) {
            LoadSceneImmediate(request.BuildIndex);
        } else {
            auto it = std::find_if(s.Loaded.begin(), s.Loaded.end(), [&](const auto& scene) {
                return scene->GetBuildIndex() == request.BuildIndex;
            });
            if (it != s.Loaded.end()) {
                // The local pointer keeps the scene alive while its roots go, since they and
                // Active may still refer to it.
                std::unique_ptr<Scene> scene = std::move(*it);
                s.Loaded.erase(it);
                std::vector<GameObject*> roots = scene->GetRootGameObjects();
                for (GameObject* root : roots) root->DestroyTree();
                scene->_loaded = false;
                if (s.Active == scene.get()) {
                    // Loaded is never left empty, so there is a scene to make active even after
                    // the last one is unloaded.
                    if (s.Loaded.empty()) s.Loaded.push_back(std::make_unique<Scene>(-1, "Untitled"));
                    s.Active = s.Loaded.front().get();
                }
            }
        }
        request.Operation->Finish();
    } else if (!s.Requests.empty()) {
        // Only the request at the head of the queue shows this progress while it waits for a later
        // frame.
        s.Requests.front().Operation->_progress = 0.9f;
    }

    // Compacts only when over 64 slots and over a quarter of them are null: 100 nulls among 300
    // slots qualify, 100 among 500 do not. It belongs here, after the update passes, because it
    // moves components to new indices.
    if (s.NullComponents > 64 && s.NullComponents * 4 > s.Components.size()) {
        // Closes gaps in place and keeps the order, storing each new position through the given
        // index member: A, null, B becomes A, B, and B's index goes from 2 to 1.
        auto compact = [](std::vector<Component*>& list, std::uint32_t Component::*index) {
            std::size_t n = 0;
            for (Component* c : list)
                if (c) {
                    c->*index = static_cast<std::uint32_t>(n);
                    list[n++] = c;
                }
            list.resize(n);
        };
        compact(s.UpdateList, &Component::_updateIndex);
        compact(s.LateUpdateList, &Component::_lateUpdateIndex);
        compact(s.FixedUpdateList, &Component::_fixedUpdateIndex);
        for (auto& sameClass : s.ByType) compact(sameClass, &Component::_typeListIndex);
        // Built as a new vector of the exact size needed, so the swap also gives back the memory
        // of the old one.
        std::vector<Component*> live;
        live.reserve(s.Components.size() - s.NullComponents);
        for (Component* c : s.Components)
            if (c) {
                c->_registryIndex = static_cast<std::uint32_t>(live.size());
                live.push_back(c);
            }
        s.Components.swap(live);
        s.NullComponents = 0;
    }
}

}  // namespace eng
