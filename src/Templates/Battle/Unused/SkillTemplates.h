#pragma once

#include "UI/GUI/Core/Unused/ChoiceEvents.h"
#include "UI/GUI/Core/Unused/SkillsPanel.h"

namespace Ember {

class ISceneFlowManager;
class Kit;

/// An icon of the skills panel, with its timer and rarity frames.
CoreSkillItemBase::Parts BuildSkillItem(Node& root, const Kit& kit, bool isActive);

/// The rows for the icons and two speech bubbles; the item templates are the panel's to give.
struct SkillsPanelLayout {
    Node &PassiveRoot, &ActiveRoot;
    std::vector<SkillSpeechBubble*> Bubbles;
};
SkillsPanelLayout BuildSkillsPanel(Node& root, const Kit& kit);

/// Two answers as cards, and the buff that comes with either. The cards are given to `addCard` as they are made.
ChoicePanel::Parts BuildChoiceWindow(Node& root, const Kit& kit,
                                     const std::function<void(ChoiceEventCardView::Parts, Node&)>& addCard);

} // namespace Ember
