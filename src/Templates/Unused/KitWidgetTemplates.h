#pragma once

#include "Core/Unused/UI/KitWidgets.h"

namespace Ember {

class Kit;

/// A wide strip for one line of news.
TextLabel& BuildTextPopup(Node& root, const Kit& kit);

/// A slot machine of three reels over a line of text, and a button that spins it.
struct SlotMachineLayout {
    SlotMachine::Parts Parts;
    Button& Spin;
};
SlotMachineLayout BuildSlotMachine(Node& root, const Kit& kit);

} // namespace Ember
