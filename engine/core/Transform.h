#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Space.h"

namespace eng {

/// Position, rotation and scale of a GameObject, and its place in the hierarchy.
/// Axes: +X right, +Y up, +Z forward. Euler angles are degrees, applied Z, then X, then Y.
/// World values are cached: a change of the local values or the parent of a transform marks it and its
/// descendants stale, and the next world read recomputes only the stale transforms on its parent chain.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    /// Position relative to the parent.
    const glm::vec3& GetLocalPosition() const { return _localPosition; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        Invalidate();
    }
    /// Rotation relative to the parent.
    const glm::quat& GetLocalRotation() const { return _localRotation; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(const glm::quat& rotation) {
        _localRotation = rotation;
        Invalidate();
    }
    /// Scale relative to the parent.
    const glm::vec3& GetLocalScale() const { return _localScale; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        Invalidate();
    }
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    glm::vec3 GetLocalEulerAngles() const;
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(const glm::vec3& degrees);

    /// World position.
    glm::vec3 GetPosition() const;
    /// Moves the transform to a world position.
    void SetPosition(const glm::vec3& position);
    /// World rotation.
    glm::quat GetRotation() const;
    /// Sets the world rotation.
    void SetRotation(const glm::quat& rotation);
    /// World rotation as Euler angles in degrees, each in [0, 360).
    glm::vec3 GetEulerAngles() const;
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(const glm::vec3& degrees);
    /// Approximate world scale (product of the local scales up the hierarchy).
    glm::vec3 GetLossyScale() const;

    /// World direction of local +Z.
    glm::vec3 Forward() const;
    /// World direction of local +X.
    glm::vec3 Right() const;
    /// World direction of local +Y.
    glm::vec3 Up() const;
    /// Moves by `translation` in world space or in the transform's own axes.
    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    /// Rotates by Euler angles in degrees, about the world axes or the transform's own axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    /// Turns so that forward points at `target` (world position), keeping `worldUp` as up where possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    /// Local-to-world matrix.
    glm::mat4 LocalToWorldMatrix() const {
        if (_worldStale) RefreshWorld();
        return _world;
    }
    /// World-to-local matrix.
    glm::mat4 WorldToLocalMatrix() const;
    /// A local point in world space.
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    /// A world point in local space.
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    /// A local direction in world space (rotation only).
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    /// A world direction in local space (rotation only).
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    /// The parent, or null for a root.
    Transform* GetParent() const { return _parent; }
    /// Moves under `parent` (null: to the root of its scene), as the last child. With `worldPositionStays`
    /// the world position, rotation and scale are kept; otherwise the local values are kept. Joining a
    /// parent in another scene moves the object to that scene. Parenting to itself or a descendant throws.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of children.
    std::size_t ChildCount() const { return _children.size(); }
    /// Child at `index` (sibling order); throws std::out_of_range.
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    /// The children in sibling order.
    const std::vector<Transform*>& Children() const { return _children; }
    /// The direct child named `name`, or a path "a/b/c" of names; null when absent.
    Transform* Find(std::string_view path) const;
    /// The top of this transform's hierarchy.
    Transform* Root();
    /// True when this is `parent` or below it.
    bool IsChildOf(const Transform* parent) const;
    /// Position among the siblings (roots: among the scene's roots).
    std::size_t GetSiblingIndex() const;
    /// Moves to position `index` among the siblings (clamped).
    void SetSiblingIndex(std::size_t index);
    /// Moves to the first sibling position.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves to the last sibling position.
    void SetAsLastSibling();

    /// Quaternion from Euler angles in degrees (Z, then X, then Y).
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    /// Euler angles in degrees, each in [0, 360), of a quaternion.
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    // Marks this transform and its descendants stale. A stale transform's descendants are all stale, so
    // the walk stops at one that already is.
    void Invalidate() {
        if (!_worldStale) InvalidateTree();
    }
    void InvalidateTree();
    void RefreshWorld() const;
    void RefreshInverse() const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    // Cached world values, valid while !_worldStale (the inverse while !_inverseStale too).
    mutable bool _worldStale = true;
    mutable bool _inverseStale = true;
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable glm::mat4 _worldInverse{1.0f};
};

}  // namespace eng
