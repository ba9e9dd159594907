/*
 * Rebuilds a UI object and its subtree on new objects, depth first. Clone makes each object
 * switched off, copies its placement, offers each component to CopyAs for the known types,
 * recurses into the children with the new transform as their parent, and only then restores the
 * active flag. Values go through the public setters and fields, so a property added to one of
 * these component types is carried over only once CopyAs copies it too.
 */
#include "engine/ui/UiCloner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Adds a T to the target and copies its settings if the source is a T, else returns false and
// leaves the target alone. The branch is picked at compile time, so each instance touches only the
// members its own type has.
template <typename T>
bool CopyAs(const Component& source, GameObject& target) {
    const auto* typed = dynamic_cast<const T*>(&source);
    if (!typed) return false;
    T* copy = target.AddComponent<T>();
    if constexpr (std::is_same_v<T, Image>) {
        copy->SetColor(typed->GetColor());
        copy->RaycastTarget = typed->RaycastTarget;
        copy->SetSprite(typed->GetSprite());
        copy->Type = typed->Type;
        copy->Method = typed->Method;
        copy->FillOrigin = typed->FillOrigin;
        copy->FillClockwise = typed->FillClockwise;
        copy->PreserveAspect = typed->PreserveAspect;
        copy->SetFillAmount(typed->GetFillAmount());
    } else if constexpr (std::is_same_v<T, Label>) {
        copy->SetColor(typed->GetColor());
        copy->RaycastTarget = typed->RaycastTarget;
        copy->SetFontSize(typed->GetFontSize());
        copy->SetText(typed->GetText());
    } else if constexpr (std::is_same_v<T, CanvasGroup>) {
        copy->SetAlpha(typed->GetAlpha());
        copy->Interactable = typed->Interactable;
        copy->BlocksRaycasts = typed->BlocksRaycasts;
        copy->IgnoreParentGroups = typed->IgnoreParentGroups;
    } else if constexpr (std::is_same_v<T, Button>) {
        copy->Interactable = typed->Interactable;
        copy->NormalColor = typed->NormalColor;
        copy->PressedColor = typed->PressedColor;
        copy->DisabledColor = typed->DisabledColor;
    } else if constexpr (std::is_base_of_v<LayoutGroup, T>) {
        // Serves both the horizontal and the vertical group, whose settings here all come from
        // their shared base.
        copy->Padding = typed->Padding;
        copy->Spacing = typed->Spacing;
        copy->ChildAlignment = typed->ChildAlignment;
        copy->ChildControlWidth = typed->ChildControlWidth;
        copy->ChildControlHeight = typed->ChildControlHeight;
        copy->ChildForceExpandWidth = typed->ChildForceExpandWidth;
        copy->ChildForceExpandHeight = typed->ChildForceExpandHeight;
    } else if constexpr (std::is_same_v<T, Canvas>) {
        copy->RenderMode = typed->RenderMode;
        copy->SortingOrder = typed->SortingOrder;
        copy->OverrideSorting = typed->OverrideSorting;
        copy->ReferenceResolution = typed->ReferenceResolution;
        copy->MatchWidthOrHeight = typed->MatchWidthOrHeight;
    } else if constexpr (std::is_same_v<T, LayoutElement>) {
        copy->IgnoreLayout = typed->IgnoreLayout;
        copy->MinWidth = typed->MinWidth;
        copy->MinHeight = typed->MinHeight;
        copy->PreferredWidth = typed->PreferredWidth;
        copy->PreferredHeight = typed->PreferredHeight;
        copy->FlexibleWidth = typed->FlexibleWidth;
        copy->FlexibleHeight = typed->FlexibleHeight;
    } else {
        // Reached by ContentSizeFitter alone among the types Clone passes. Another type added to
        // Clone's chain needs its own branch above, or it will be compiled against these two
        // fields.
        copy->HorizontalFit = typed->HorizontalFit;
        copy->VerticalFit = typed->VerticalFit;
    }
    copy->SetEnabled(typed->IsEnabled());
    return true;
}

}  // namespace

GameObject* UiCloner::Clone(const GameObject& original, Transform* parent) {
    const auto* sourceRect = dynamic_cast<const RectTransform*>(&original.GetTransform());
    // The transform kind is fixed at creation, so it is chosen from the source first; the
    // reference cast to RectTransform below relies on this.
    GameObject* copy = sourceRect ? GameObject::CreateWith<RectTransform>(original.GetName(), parent)
                                  : GameObject::Create(original.GetName(), parent);
    // Built inactive so that components wake with their values in place.
    copy->SetActive(false);
    copy->SetTag(original.GetTag());
    copy->SetLayer(original.GetLayer());
    Transform& t = copy->GetTransform();
    if (sourceRect) {
        auto& rect = dynamic_cast<RectTransform&>(t);
        rect.SetAnchors(sourceRect->GetAnchorMin(), sourceRect->GetAnchorMax());
        rect.SetPivot(sourceRect->GetPivot());
        rect.SetSizeDelta(sourceRect->GetSizeDelta());
        rect.SetAnchoredPosition(sourceRect->GetAnchoredPosition());
        // Only z comes from the source. The x and y are read back from the copy, which keeps
        // whatever the anchors, pivot, size and anchored position gave under the new parent, whose
        // rectangle may differ from the old one.
        rect.SetLocalPosition(
            {rect.GetLocalPosition().x, rect.GetLocalPosition().y, sourceRect->GetLocalPosition().z});
    } else {
        t.SetLocalPosition(original.GetTransform().GetLocalPosition());
    }
    t.SetLocalRotation(original.GetTransform().GetLocalRotation());
    t.SetLocalScale(original.GetTransform().GetLocalScale());
    for (const auto& component : original.Components()) {
        // The transform is itself in the component list, but the copy already has one from its
        // creation. Components waiting to be destroyed are left behind.
        if (component.get() == &original.GetTransform() || component->IsDestroyRequested()) continue;
        const Component& c = *component;
        // The chain stops at the first type that matches, so a component is copied at most once;
        // one that matches none is skipped. The final result is not used.
        CopyAs<Image>(c, *copy) || CopyAs<Label>(c, *copy) || CopyAs<CanvasGroup>(c, *copy) ||
            CopyAs<Canvas>(c, *copy) || CopyAs<HorizontalLayoutGroup>(c, *copy) ||
            CopyAs<VerticalLayoutGroup>(c, *copy) || CopyAs<LayoutElement>(c, *copy) ||
            CopyAs<ContentSizeFitter>(c, *copy) || CopyAs<Button>(c, *copy);
    }
    // Each child copy gets its own active flag back while this object is still off, so the
    // outermost copy is the last to be switched on, with its whole subtree built.
    for (size_t i = 0; i < original.ChildCount(); ++i) Clone(*original.Child(i), &t);
    copy->SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace eng
