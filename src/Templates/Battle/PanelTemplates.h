#pragma once

#include "UI/GUI/Core/CoreUnitPanel.h"
#include "UI/GUI/Core/CoreUpgradesPanel.h"
#include "UI/GUI/Core/ReceiptPanel.h"

// The panels that the player opens during deployment.
namespace Ember {

class Kit;

/// Over the enemy's half, so that the tapped group and its sell button stay in view.
CoreUnitPanel::Parts BuildUnitPanel(Node& root, const Kit& kit);
/// A sheet over the deployment bar, which leaves the field and the powers in view.
CoreUpgradesPanel::Parts BuildUpgradesPanel(Node& root, const Kit& kit);
ReceiptPanel::Parts BuildReceiptPanel(Node& root, const Kit& kit);

} // namespace Ember
