/*
 * Stores local position, rotation and scale, and derives world values from them lazily through the
 * parent chain. World setters convert their argument into the parent's space and go through the
 * local setters, which mark the subtree stale; the next world read refreshes it. Roots answer
 * position, rotation and scale reads straight from their local values, without touching the cache.
 * Hierarchy links live in two places, a parent's child list or the scene's root list, and
 * SetParent moves the object between them.
 */
#include "engine/core/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {

namespace {
// Maps degrees into [0, 360): -90 becomes 270. Values within 0.0001 of 360 snap to 0, because
// adding 360 to a tiny negative angle can round to exactly 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}
}  // namespace

Transform::~Transform() = default;

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first, so Z turns before X and X before Y. QuatToEuler extracts in
    // the matching YXZ order; changing one alone would break the round trip.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    // Normalized because a non-unit quaternion would not convert to a pure rotation matrix. The
    // angles returned may differ from those set while meaning the same rotation: (100, 0, 0) reads
    // back as about (80, 180, 180).
    glm::mat4 m = glm::mat4_cast(glm::normalize(rotation));
    float y, x, z;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuatToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

void Transform::InvalidateTree() {
    _worldStale = true;
    _inverseStale = true;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::RefreshWorld() const {
    // Translation * rotation * scale, composed directly.
    const glm::mat3 r = glm::mat3_cast(_localRotation);
    const glm::mat4 local(glm::vec4(r[0] * _localScale.x, 0.0f), glm::vec4(r[1] * _localScale.y, 0.0f),
                          glm::vec4(r[2] * _localScale.z, 0.0f), glm::vec4(_localPosition, 1.0f));
    if (_parent) {
        // Ancestors are refreshed first, which keeps the rule that a fresh transform has only
        // fresh ancestors. Invalidate relies on it when it stops at a stale node; a fresh child
        // below a stale parent would keep outdated values.
        if (_parent->_worldStale) _parent->RefreshWorld();
        // The parent's matrix goes on the left: a child at local x 1 under an unrotated parent at
        // x 10 with scale 2 lands at world x 12.
        _world = _parent->_world * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
        _lossyScale = _parent->_lossyScale * _localScale;
    } else {
        _world = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldStale = false;
    // The inverse is only marked here and computed on demand, so transforms that never need it
    // don't pay for a matrix inversion.
    _inverseStale = true;
}

void Transform::RefreshInverse() const {
    // LocalToWorldMatrix may run RefreshWorld, which sets _inverseStale again, so the flag has to
    // be cleared after this call.
    _worldInverse = glm::inverse(LocalToWorldMatrix());
    _inverseStale = false;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    if (_worldStale || _inverseStale) RefreshInverse();
    return _worldInverse;
}

glm::vec3 Transform::GetPosition() const {
    if (!_parent) return _localPosition;
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::GetRotation() const {
    if (!_parent) return _localRotation;
    if (_worldStale) RefreshWorld();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the parent's inverse is multiplied in from the left to
    // isolate the local part.
    SetLocalRotation(_parent ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetEulerAngles() const {
    return QuatToEuler(GetRotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::GetLossyScale() const {
    if (!_parent) return _localScale;
    if (_worldStale) RefreshWorld();
    return _lossyScale;
}

glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(GetPosition() + translation);
    else
        SetPosition(GetPosition() + TransformDirection(translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat delta = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes; on the left, as below, about
    // the world axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * delta);
    else
        SetRotation(delta * GetRotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 forward = target - GetPosition();
    // A target at the transform's own position gives no direction to normalize, so the rotation
    // stays as it is.
    if (glm::length(forward) < 1e-6f) return;
    forward = glm::normalize(forward);
    glm::vec3 up = worldUp;
    // A nearly parallel up would make the cross product vanish. Looking straight down with the
    // default up, +Z takes its place and right comes out as +X.
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    glm::vec3 right = glm::normalize(glm::cross(up, forward));
    glm::vec3 trueUp = glm::cross(forward, right);
    glm::mat3 basis(right, trueUp, forward);
    SetRotation(glm::quat_cast(basis));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    if (_worldStale || _inverseStale) RefreshInverse();
    return glm::vec3(_worldInverse * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return GetRotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(GetRotation()) * direction;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf also returns true for the transform itself, so self-parenting throws too. The
    // check comes before any link changes, leaving the hierarchy intact on a throw.
    if (parent && parent->IsChildOf(this))
        throw std::logic_error("SetParent would make a cycle in the hierarchy");
    GameObject& self = GetGameObject();
    // World values are read before relinking, since afterwards they would be computed through the
    // new parent.
    glm::vec3 position = GetPosition();
    glm::quat rotation = GetRotation();
    glm::vec3 scale = GetLossyScale();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        // The root list is reached through the current _scene, so this removal must precede the
        // possible scene change below.
        auto& roots = self._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &self), roots.end());
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        Scene* scene = &parent->GetGameObject().GetScene();
        if (scene != self._scene) self.SetSceneRecursive(scene);
    } else {
        self._scene->_roots.push_back(&self);
    }
    InvalidateTree();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1.0f);
        glm::vec3 local = _localScale;
        // Divides per axis: world scale 6 under parent scale 2 gives local 3. An axis where the
        // parent's scale is 0 takes the world scale unchanged instead of dividing by zero.
        for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        SetLocalScale(local);
    }
    self.UpdateActiveInHierarchy();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first match in sibling order wins and there is no backtracking: with two children
        // named "a", "a/b" looks for "b" only under the first.
        for (Transform* child : current->_children)
            if (child->GetGameObject().GetName() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves the starting transform, and yields null rather than the transform
    // itself.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = GetGameObject().GetScene()._roots;
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index is clamped against the list without the item: moving A to 1 in [A, B, C] gives
        // [B, A, C], and 5 becomes 2, the end.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
    };
    if (_parent)
        move(_parent->_children, this);
    else
        move(GetGameObject().GetScene()._roots, &GetGameObject());
}

void Transform::SetAsLastSibling() {
    // Converting -1 gives the largest std::size_t, which the clamp in SetSiblingIndex turns into
    // the end of the list.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

}  // namespace eng
