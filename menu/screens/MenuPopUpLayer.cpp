#include "menu/screens/MenuPopUpLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

eng::Transform& MenuPopUpLayer::Get() {
    // Destroyed with its scene; the next scene makes its own.
    static eng::Ref<eng::Canvas> layer;
    if (!layer) layer = eng::UiFactory::CreateCanvas("MenuPopUpLayer", SORTING_ORDER);
    return layer->GetTransform();
}
