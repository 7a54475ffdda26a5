/*
 * Edits a label's text from the keyboard while focused. A click takes the focus and subscribes to
 * typed text, keys and finger presses; Blur drops those subscriptions and raises EditEnded. Every
 * edit goes through SetText, which applies the limit and raises ValueChanged only for a real
 * change. The label holds the only copy of the text.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Node.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

TextInput::TextInput(Node& node, TextLabel& label, Node* placeholder)
    : Control(node), _label(&label), _placeholder(placeholder) {
    // Typed tags must show as they are, not act as markup.
    label.EditStyle().Markup = false;
}

const std::string& TextInput::GetText() const {
    return _label->GetText();
}

void TextInput::SetText(const std::string& text) {
    // The limit counts code points, so a cut never splits a UTF-8 sequence.
    std::u32string characters = DecodeUtf8(text);
    if (CharacterLimit > 0 && characters.size() > CharacterLimit)
        characters.resize(CharacterLimit);
    const std::string kept = EncodeUtf8(characters);
    // Compared after the cut, so typing into a full field raises nothing.
    if (kept == GetText())
        return;
    _label->SetText(kept);
    if (_placeholder)
        _placeholder->SetActive(kept.empty());
    _blinkSteps = 0;
    ValueChanged.Raise(kept);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (_focused || !CanInteract())
        return;
    _focused = true;
    _blinkSteps = 0;
    Input& input = GetWorld().System<Input>();
    _keyboard += input.TextTyped.Subscribe([this](const std::string& typed) { SetText(GetText() + typed); });
    _keyboard += input.KeyTyped.Subscribe([this](Key key) { OnKey(key); });
    _keyboard += input.FingerDown.Subscribe([this](const Finger& finger) {
        if (!GetRect().ContainsScreenPoint(finger.Position))
            Blur();
    });
}

void TextInput::Draw(Painter& painter) const {
    constexpr int StepsPerBlink = 32;
    // Shown for steps 0 to 31, hidden for 32 to 63; edits and focus reset the count so that the
    // caret shows at once.
    if (!_focused || _blinkSteps / StepsPerBlink % 2 == 1)
        return;
    const TextLayout& layout = _label->GetLayout();
    // `layout.End` is in the label's space, so it goes by way of the screen into the field's.
    const Vec2 pen = painter.Context().Frame.ToLocal(FrameOf(_label->GetNode()).ToScreen(layout.End));
    const float em = layout.FontSize;
    painter.AddQuad({pen + Vec2(0.04f, -0.15f) * em, pen + Vec2(0.12f, 0.9f) * em}, {}, _label->Tint);
    painter.Flush({});
}

void TextInput::OnKey(Key key) {
    if (key == Key::Backspace) {
        std::u32string characters = DecodeUtf8(GetText());
        if (!characters.empty())
            characters.pop_back();
        SetText(EncodeUtf8(characters));
    } else if (key == Key::Return && _label->Style().Wrap) {
        SetText(GetText() + '\n');
    } else if (key == Key::Return || key == Key::Escape) {
        Blur();
    }
}

void TextInput::Blur() {
    if (!_focused)
        return;
    // Cleared before the event, so a handler sees no focus and a nested Blur returns at once.
    _focused = false;
    _keyboard.Clear();
    if (_label)
        EditEnded.Raise(GetText());
}

} // namespace Ember
