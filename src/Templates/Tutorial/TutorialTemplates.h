#pragma once

#include "Core/Tutorial/TutorialViewController.h"

// How the tutorial looks: its overlay, the pointers and the bubble. Sizes are reference pixels at a pointer scale of 1.
namespace Ember {

class Kit;

namespace TutorialOrder {
/// The overlay lies above the screens, the windows that open in them and the panels kept on top, and below every
/// popup, the pause and the result: what opens over a step comes in above it, and the step is there again once it has
/// gone. What a step lifts lies between the dimming and the pointers.
inline constexpr int Overlay = 5, Lifted = 6, Pointers = 7;
} // namespace TutorialOrder

/// The templates that the overlay copies for each step.
struct TutorialPieces {
    NodeTemplate Hand, Arrow, Bubble, GuiHole;
};

/// The root of "Tutorial": a canvas of its own that takes no presses.
TutorialViewController::Parts BuildTutorial(Node& root, const Kit& kit, TutorialPieces pieces);
HandPresenter::Parts BuildHand(Node& root, const Kit& kit);
ArrowPresenter::Parts BuildArrow(Node& root, const Kit& kit);
struct ArrowContainerLook {
    Node& Presenter; // of the arrow
    ArrowPresenter::Parts Arrow;
};

/// "ArrowContainer": an arrow on a canvas of its own, for the arrow that stays after a tutorial.
ArrowContainerLook BuildArrowContainer(Node& root, const Kit& kit);
BubblePresenterWithoutCharacter::Parts BuildBubble(Node& root, const Kit& kit);
/// A hole is only drawn by the dimming; it keeps the three sizes of its soft border.
std::vector<SoftMaskSprite> SoftMaskSprites();

} // namespace Ember
