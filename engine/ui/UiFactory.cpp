/*
 * Builds UI objects in code, each starting from a new object with a RectTransform. The image and
 * label makers go through CreateRect for the sized rectangle, then add one component and set it
 * up; the caller gets that component and can position its rectangle with Place.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SortingOrder = sortingOrder;
    // Without this flag a canvas under a parent would be drawn as part of the canvas above it, and
    // its sorting order would not set it apart.
    if (parent) canvas->OverrideSorting = true;
    return canvas;
}

RectTransform* UiFactory::CreateRect(const std::string& name, Transform* parent, glm::vec2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    // The object was just created with a RectTransform, so this cast holds; a reference cast would
    // throw otherwise.
    auto& rect = dynamic_cast<RectTransform&>(object->GetTransform());
    rect.SetSizeDelta(size);
    return &rect;
}

RectTransform* UiFactory::CreateStretched(const std::string& name, Transform* parent) {
    RectTransform* rect = CreateRect(name, parent);
    rect->Stretch();
    return rect;
}

Image* UiFactory::CreateImage(const std::string& name, Transform* parent, const std::string& sprite,
                              glm::vec4 color, glm::vec2 size) {
    RectTransform* rect = CreateRect(name, parent, size);
    auto* image = rect->GetGameObject().AddComponent<Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    // A sprite with borders is a frame or a panel: its corners keep their size and only the
    // middle stretches, so a wide button stays a rounded rectangle instead of an oval.
    if (const Sprite* picked = image->GetSprite(); picked && picked->Border != glm::vec4(0.0f))
        image->Type = ImageType::Sliced;
    image->SetColor(color);
    return image;
}

Label* UiFactory::CreateLabel(const std::string& name, Transform* parent, const std::string& text,
                              float fontSize, glm::vec4 color, glm::vec2 size) {
    RectTransform* rect = CreateRect(name, parent, size);
    auto* label = rect->GetGameObject().AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // Text is not a pointer target by default, so a label laid over a button does not take the
    // press in its place.
    label->RaycastTarget = false;
    return label;
}

void UiFactory::Place(RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                      glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    // The same order as in UiCloner::Clone: the anchored position is set last, after the anchors,
    // pivot and size.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
}

}  // namespace eng
