#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Engine/Ui/Button.h"

#include <string>

namespace Ember {

class TextLabel;
enum class Key;

/// A field that takes typed text from a tap on it until a press elsewhere. The caret stays at the end.
class TextInput : public Control {
public:
    /// `placeholder` is shown while the field is empty. The field has several lines if the label wraps.
    TextInput(Node& node, TextLabel& label, Node* placeholder = nullptr);

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;
    std::size_t CharacterLimit = 0; // 0 for none

    const std::string& GetText() const;
    void SetText(const std::string& text);
    bool HasFocus() const { return _focused; }

    void OnPointerClick(const PointerEvent&) override;
    void Draw(Painter& painter) const override;

protected:
    void OnUpdate(float) override { ++_blinkSteps; }
    void OnDisable() override { Blur(); }

private:
    void OnKey(Key key);
    void Blur();

    Handle<TextLabel> _label;
    Handle<Node> _placeholder;
    bool _focused = false;
    int _blinkSteps = 0;
    Subscriptions _keyboard;
};

} // namespace Ember
