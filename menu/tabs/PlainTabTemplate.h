#pragma once

#include <string>

namespace eng {
class RectTransform;
}

class MainMenuTabContent;

// A tab page with nothing to do yet (the store, what comes next): a panel with an icon and a line of text.
class PlainTabTemplate {
public:
    // Builds `T` (a MainMenuTabContent) over `tabArea` with its page hidden.
    template <typename T>
    static T* Build(eng::RectTransform& tabArea, const std::string& name, const std::string& icon,
                    const std::string& text);

private:
    static void BuildPage(MainMenuTabContent& tab, eng::RectTransform& tabArea, const std::string& name,
                          const std::string& icon, const std::string& text);
};

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

template <typename T>
T* PlainTabTemplate::Build(eng::RectTransform& tabArea, const std::string& name, const std::string& icon,
                           const std::string& text) {
    eng::RectTransform* root = eng::UiFactory::CreateStretched(name, &tabArea);
    T* tab = root->GetGameObject().AddComponent<T>();
    BuildPage(*tab, *root, name, icon, text);
    return tab;
}
