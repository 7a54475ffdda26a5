/*
 * Binds the deployment bar and its roll button to the controls that the battle supplies. Each
 * Setup swaps the earlier bindings for new ones, after which the controls drive the labels and
 * buttons and the clicks call the battle's handlers. The buttons for the receipt and upgrade
 * panels are bound once in the constructor.
 */
#include "UI/GUI/Core/DeploymentPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Model/BattleConfigs.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

void GachaViewV2::Setup(RollControls controls) {
    // Without this, one click would also run the roll handlers of earlier deployments.
    _bindings.Clear();
    _parts.Price.SetText(DigitExtensions::FormatNumber(controls.Prices.RollPrice));
    _bindings += _parts.Roll.Clicked.Subscribe(std::move(controls.Roll));
    _bindings += controls.CanAfford.Subscribe([this](bool canAfford) { _parts.Roll.Interactable = canAfford; });
}

DeploymentPanel::DeploymentPanel(Node& node, const Parts& parts, IViewManager& views)
    : BaseUIController(node), _parts(parts), _gachaView(parts.Gacha) {
    UnlockClickingAfterAnim = true;
    // Refers to the view manager itself, which must outlive the panel.
    Keep(parts.Receipts.Clicked.Subscribe([&views] { views.Show(UiPanel::ReceiptPanel); }));
    Keep(parts.Upgrades.Clicked.Subscribe([&views] { views.Show(UiPanel::CoreUpgradesPanel); }));
}

void DeploymentPanel::Setup(DeploymentControls controls) {
    _bindings.Clear();
    _bindings += controls.Currency.Subscribe(
        [this](int currency) { _parts.Currency.SetText(DigitExtensions::FormatNumber(currency)); });
    _bindings += controls.CanStart.Subscribe([this](bool canStart) { _parts.Start.Interactable = canStart; });
    _bindings += _parts.Start.Clicked.Subscribe(std::move(controls.Start));
}

void DeploymentPanel::SetShow(bool isShown) {
    _canvasGroup->Alpha = isShown ? 1.0f : 0.0f;
    // Transparency alone wouldn't stop presses, so a hidden panel also has to refuse input.
    _canvasGroup->Interactable = isShown;
}

Node* DeploymentPanel::GetTutorialElement(std::string_view name) {
    // Other names give null.
    return name == "RollButton" ? &_gachaView.RollButton().GetNode() : nullptr;
}

} // namespace Ember
