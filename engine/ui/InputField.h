#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Label;

/// A one-line text field. A click focuses it; while focused, typed digits, letters, space and '-'
/// are appended and backspace removes the last character; return (or a click elsewhere) ends the edit.
class InputField : public Component, public IPointerClickHandler {
public:
    /// The label that shows the text (null: nothing is shown).
    Label* TextComponent = nullptr;
    /// Shows bullets instead of the characters.
    bool Password = false;
    /// Longest text accepted (0: no limit).
    std::size_t CharacterLimit = 0;
    /// Raised with the new text after every change.
    Event<const std::string&> OnValueChanged;
    /// Raised with the text when an edit ends.
    Event<const std::string&> OnEndEdit;

    /// The text.
    const std::string& GetText() const { return _text; }
    /// Replaces the text (cut to CharacterLimit) and raises OnValueChanged when it changed.
    void SetText(const std::string& text);
    /// True while the field takes typed keys.
    bool IsFocused() const { return _focused; }
    /// Starts or ends an edit from code.
    void SetFocused(bool focused);

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    std::string _text;
    bool _focused = false;
    bool _focusedThisFrame = false;
};

}  // namespace eng
