/*
 * Gives objects their ids and liveness flag, and hands destruction requests to the scene manager's
 * queue.
 */
#include "engine/core/Object.h"

#include "engine/core/SceneManager.h"

namespace eng {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<ObjectLife>()), _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    _life->Alive = false;
}

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive() || object->_destroyRequested) return;
    // Set before queuing, so a repeated Destroy returns early.
    object->_destroyRequested = true;
    SceneManager::QueueDestroy(object);
}

}  // namespace eng
