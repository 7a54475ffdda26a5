/*
 * Looks up the translation of a stored term and writes it to a text label, on creation or enabling
 * if the timing flags say so, or on request. The lookup and the writing are separate steps, so
 * DoLocalize can also show a text that did not come from the term.
 */
#include "Core/Locale/Localize.h"

#include "Core/Locale/LocaleController.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

Localize::Localize(Node& node, const LocaleController& locale, std::string term, Timing timing)
    : Component(node), _locale(locale), _term(std::move(term)), _timing(timing) {}

void Localize::SetTerm(std::string term, bool updateText) {
    if (!term.empty())
        _term = std::move(term);
    if (updateText)
        UpdateTranslationText();
}

void Localize::SetTextMesh(TextLabel& label) {
    _label = label;
}

void Localize::UpdateTranslationText() {
    DoLocalize(_locale.GetTranslation(_term));
}

void Localize::DoLocalize(std::string translation) {
    // A label already held, such as one given to SetTextMesh, takes precedence over the search of
    // the node.
    if (!_label)
        _label = GetNode().Find<TextLabel>();
    if (_label)
        _label->SetText(std::move(translation));
    else
        Log::Warning("No text component found on {}", GetNode().Name());
}

void Localize::OnCreated() {
    if (_timing.OnCreated)
        UpdateTranslationText();
}

void Localize::OnEnable() {
    if (_timing.OnEnabled)
        UpdateTranslationText();
}

} // namespace Ember
