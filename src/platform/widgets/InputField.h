#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Platform {

class Text;
class Graphic;

// A one-line text input: shows its text in a text widget (or the placeholder
// when empty), takes typed text while focused (selected by a press or by
// ActivateInputField), keeps a caret position. The desktop has no system
// keyboard; HideMobileInput records the wish to suppress the system's own
// input line where there is one.
class InputField : public Component, public ISelectHandler, public IDeselectHandler {
public:
    // The widget that shows the text, and the one shown while the text is empty.
    void SetTextComponent(Text* text)
    {
        textComponent_ = text;
        Refresh();
    }
    void SetPlaceholder(Graphic* placeholder)
    {
        placeholder_ = placeholder;
        Refresh();
    }
    Text* TextComponent() const { return textComponent_; }
    Graphic* Placeholder() const { return placeholder_; }

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the character limit) and tells the value listeners.
    void SetText(std::string text);
    // 0: no limit. Counts code points.
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }

    // Caret position in code points from the start.
    int CaretPosition() const { return caret_; }
    // Puts the caret after the last character.
    void MoveTextEnd();

    // Takes focus (through the event system when there is one).
    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const { return focused_; }

    bool HideMobileInput() const { return hideMobileInput_; }
    void SetHideMobileInput(bool value) { hideMobileInput_ = value; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    Signal<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Signal<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const char* utf8) override;

protected:
    void Awake() override;

private:
    void Refresh();

    Text* textComponent_ = nullptr;
    Graphic* placeholder_ = nullptr;
    std::string text_;
    int characterLimit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
    bool hideMobileInput_ = false;
    bool interactable_ = true;
    Signal<const std::string&> onValueChanged_;
    Signal<const std::string&> onEndEdit_;
};

} // namespace Platform
