#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Ember {

class LocaleController;
class TextLabel;

/// Keeps the text of its node translated. Add it after the `TextLabel`.
class Localize : public Component {
public:
    struct Timing {
        bool OnCreated;
        bool OnEnabled;
    };

    Localize(Node& node, const LocaleController& locale, std::string term,
             Timing timing = {.OnCreated = true, .OnEnabled = false});

    const std::string& Term() const { return _term; }
    /// An empty term keeps the old one.
    void SetTerm(std::string term, bool updateText = true);
    /// For a text on another node.
    void SetTextMesh(TextLabel& label);
    void UpdateTranslationText();
    void DoLocalize(std::string translation);

protected:
    void OnCreated() override;
    void OnEnable() override;

private:
    const LocaleController& _locale;
    std::string _term;
    Timing _timing;
    Handle<TextLabel> _label;
};

} // namespace Ember
