/*
 * Edits a string by code points behind a caret and mirrors it into a text widget, with a
 * placeholder while it is empty. Focus and typed text arrive through OnSelect, OnDeselect and
 * OnTextInput, and each edit ends in SetText, which applies the limit, bounds the caret, refreshes
 * the widgets and emits the change. Losing focus emits the end-edit signal with the current text.
 */
#include "platform/widgets/InputField.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Unicode.h"
#include "platform/widgets/AlphaGroup.h"
#include "platform/widgets/Text.h"

namespace Platform {

void InputField::Awake()
{
    // Widgets assigned before waking are kept; only empty slots are looked up by child name.
    if (!textComponent_) {
        if (GameObject* child = Object().Find("Text")) textComponent_ = child->GetComponent<Text>();
    }
    if (!placeholder_) {
        if (GameObject* child = Object().Find("Placeholder")) placeholder_ = child->GetComponent<Graphic>();
    }
    Refresh();
}

void InputField::SetText(std::string text)
{
    std::u32string codes = Unicode::Decode(text);
    if (characterLimit_ > 0 && static_cast<int>(codes.size()) > characterLimit_) {
        codes.resize(static_cast<std::size_t>(characterLimit_));
        text = Unicode::Encode(codes);
    }
    // Bounded before the equality test, because typing at the limit can leave the text unchanged:
    // with limit 3, "abc" and the caret at 3, typing "d" moves the caret to 4, the cut restores
    // "abc", and this puts the caret back to 3.
    if (caret_ > static_cast<int>(codes.size())) caret_ = static_cast<int>(codes.size());
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    onValueChanged_.Emit(text_);
}

void InputField::MoveTextEnd() { caret_ = static_cast<int>(Unicode::Decode(text_).size()); }

void InputField::ActivateInputField()
{
    if (EventSystem* events = EventSystem::Current())
        events->SetSelected(&Object());
    else
        OnSelect();
}

void InputField::DeactivateInputField()
{
    if (!focused_) return;
    // Clears the selection only while this object holds it, so another selected object keeps its
    // own.
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &Object())
        events->SetSelected(nullptr);
    else
        OnDeselect();
}

void InputField::OnSelect()
{
    if (!interactable_ || !AlphaGroup::InputAllowed(Object())) return;
    focused_ = true;
}

void InputField::OnDeselect()
{
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Emit(text_);
}

void InputField::OnTextInput(const char* utf8)
{
    if (!focused_ || !interactable_) return;
    std::u32string codes = Unicode::Decode(text_);
    if (caret_ > static_cast<int>(codes.size())) caret_ = static_cast<int>(codes.size());
    if (std::string(utf8) == "\b") {
        if (caret_ == 0) return;
        codes.erase(static_cast<std::size_t>(caret_ - 1), 1);
        --caret_;
    } else {
        const std::u32string typed = Unicode::Decode(utf8);
        codes.insert(static_cast<std::size_t>(caret_), typed);
        caret_ += static_cast<int>(typed.size());
    }
    SetText(Unicode::Encode(codes));
}

void InputField::Refresh()
{
    if (textComponent_) textComponent_->SetText(text_);
    if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

} // namespace Platform
