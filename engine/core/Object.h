#pragma once

#include <memory>
#include <string>

namespace eng {

/// Shared liveness flag of an object; weak handles keep it after the object is gone.
struct ObjectLife {
    bool Alive = true;
};

/// Base of everything that lives in a scene (game objects and components).
/// Objects are owned by their scene; hold them across frames only through `Ref<T>`.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique id of this object for the whole run (never reused).
    int GetInstanceId() const { return _instanceId; }
    /// The object's name (a component reports its game object's name).
    virtual const std::string& GetName() const = 0;
    /// Renames the object (a component renames its game object).
    virtual void SetName(std::string name) = 0;
    /// False once the object has been destroyed (at the end of the frame of its Destroy call).
    bool IsAlive() const { return _life->Alive; }
    /// True between a Destroy call and the end of that frame, and after.
    bool IsDestroyRequested() const { return _destroyRequested; }
    /// The liveness flag that weak handles share.
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

    /// Schedules `object` (a game object or a component) for destruction at the end of the frame.
    /// Null or already destroyed objects are ignored.
    static void Destroy(Object* object);

protected:
    /// Performs the destruction now; called by the frame loop at the end of the frame.
    virtual void DestroyNow() = 0;
    void MarkDead() { _life->Alive = false; }

private:
    friend class SceneManager;
    friend class GameObject;
    // Kept small: a component's hot flags follow in the vtable pointer's cache line.
    std::shared_ptr<ObjectLife> _life;
    int _instanceId;
    bool _destroyRequested = false;
};

/// True when `object` is set and not destroyed (the engine's null test).
inline bool IsAlive(const Object* object) {
    return object != nullptr && object->IsAlive();
}

/// Schedules `object` for destruction at the end of the frame (see Object::Destroy).
inline void Destroy(Object* object) {
    Object::Destroy(object);
}

}  // namespace eng
