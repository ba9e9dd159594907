#include "engine/ui/InputField.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Label.h"

namespace eng {

void InputField::SetText(const std::string& text) {
    std::string cut =
        CharacterLimit > 0 && text.size() > CharacterLimit ? text.substr(0, CharacterLimit) : text;
    if (cut == _text) return;
    _text = std::move(cut);
    Refresh();
    OnValueChanged.Invoke(_text);
}

void InputField::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    _focusedThisFrame = focused;
    if (!focused) OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    SetFocused(true);
}

void InputField::OnDisable() {
    // The run ending (after its last screenshot, say) is no end of the player's edit: the field
    // goes without reporting one, so nothing acts on a half-typed text.
    if (Application::IsShuttingDown()) {
        _focused = _focusedThisFrame = false;
        return;
    }
    SetFocused(false);
}

void InputField::Update() {
    if (!_focused) return;
    if (_focusedThisFrame) {
        _focusedThisFrame = false;
    } else if (Input::GetMouseButtonDown(0)) {
        // A press that did not land on the field this frame ends the edit.
        SetFocused(false);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        SetFocused(false);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !_text.empty()) {
        SetText(_text.substr(0, _text.size() - 1));
    }
    auto typed = [this](KeyCode key, char c) {
        if (Input::GetKeyDown(key)) SetText(_text + c);
    };
    for (int d = 0; d <= 9; ++d)
        typed(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d), static_cast<char>('0' + d));
    for (int l = 0; l < 26; ++l)
        typed(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + l), static_cast<char>('a' + l));
    typed(KeyCode::Space, ' ');
    typed(static_cast<KeyCode>('-'), '-');
}

void InputField::Refresh() {
    if (!TextComponent) return;
    TextComponent->SetText(Password ? std::string(_text.size(), '*') : _text);
}

}  // namespace eng
