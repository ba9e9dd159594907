#include "services/lunvio/LunvioLocalizationText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "services/lunvio/LunvioLocalization.h"

eng::Label* LunvioLocalizationText::TextComponent() {
    if (!textComponent) textComponent = GetComponent<eng::Label>();
    return textComponent.Get();
}

void LunvioLocalizationText::UpdateText() {
    eng::Label* label = TextComponent();
    std::string text = LunvioSpace::LunvioLocalization::GetLocalizedText(key);
    if (LunvioSpace::LunvioLocalization::keyNotFound) text = label ? label->GetText() : "";
    if (textTransformation == TextTransformation::ToUpper) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    } else if (textTransformation == TextTransformation::ToLower) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    if (label) {
        label->SetText(text);
    } else {
        eng::Log::Error("No Text component attached!!");
    }
}

void LunvioLocalizationText::Start() {
    UpdateText();
}
