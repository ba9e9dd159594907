#pragma once

namespace eng {

class GameObject;
class Transform;

/// Copies UI objects (the engine has no general object duplication): the object and its
/// children with their rect transforms, names, tags, layers, active flags and the UI components
/// (Image, Label, CanvasGroup, Canvas, layout groups, layout elements, content size fitters,
/// buttons without their listeners). Components of other types are not copied.
class UiCloner {
public:
    /// A copy of `original` under `parent` (null: a root of the active scene), local values kept.
    static GameObject* Clone(const GameObject& original, Transform* parent);
};

}  // namespace eng
