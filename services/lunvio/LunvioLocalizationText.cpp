/*
 * Puts the localised text for a component's key on its label at start and again on each UpdateText
 * call; changing the key or the language alone does not refresh the label.
 */
#include "services/lunvio/LunvioLocalizationText.h"

#include "engine/core/Log.h"
#include "engine/io/UnicodeText.h"
#include "services/lunvio/LunvioLocalization.h"

eng::Label* LunvioLocalizationText::TextComponent() {
    if (!textComponent) textComponent = GetComponent<eng::Label>();
    return textComponent.Get();
}

void LunvioLocalizationText::UpdateText() {
    eng::Label* label = TextComponent();
    std::string text = LunvioSpace::LunvioLocalization::GetLocalizedText(key);
    // Read right after the lookup, because keyNotFound is one static flag shared by all lookups.
    if (LunvioSpace::LunvioLocalization::keyNotFound) text = label ? label->GetText() : "";
    // Case follows the current culture's rules, for every script.
    if (textTransformation == TextTransformation::ToUpper) {
        text = eng::UnicodeText::ToUpper(text);
    } else if (textTransformation == TextTransformation::ToLower) {
        text = eng::UnicodeText::ToLower(text);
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
