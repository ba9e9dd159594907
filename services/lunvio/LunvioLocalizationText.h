#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

/// How a localised text is cased before it is shown.
enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

/// Shows a text of the studio SDK's localisation table on the UI text of its object.
class LunvioLocalizationText : public eng::Component {
public:
    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    eng::Ref<eng::Label> textComponent;

    /// The text element: the one set, else (when unset or destroyed) the Label on this object.
    eng::Label* TextComponent();
    /// Sets the element's text from the table (a missing key keeps the current text).
    void UpdateText();

    void Start() override;
};
