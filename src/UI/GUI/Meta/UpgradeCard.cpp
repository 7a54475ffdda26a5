/*
 * Draws one upgradable stat and turns presses into Clicked events. A press raises one at once;
 * OnUpdate raises more while the hold lasts, timed by _holdTimer and then _upgradeTimer. The card
 * buys nothing itself: the subscriber decides, and may end the hold by calling OnPointerUp.
 */
#include "UI/GUI/Meta/UpgradeCard.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/UI/PointEventsReceiver.h"
#include "Engine/Base/Log.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"

#include <fmt/format.h>

namespace Ember {

UpgradeCard::UpgradeCard(Node& node, Parts parts, ISoundManager& sound)
    : Component(node), _parts(parts), _sound(sound) {
    Keep(_parts.Receiver.OnPointerDowned.Subscribe([this](const PointerEvent&) { OnPointerDown(); }));
    Keep(_parts.Receiver.OnPointerUpped.Subscribe([this](const PointerEvent&) { OnPointerUp(); }));
}

void UpgradeCard::Setup(StatName stat, int price, float value, const std::string& levelText, bool isMax,
                        bool enoughMoney) {
    _parts.Stat = stat;
    _parts.BonusText.SetText("+" + DigitExtensions::FormatDecimal(value));
    _parts.LevelText.SetText(levelText);
    _parts.PriceText.SetText(DigitExtensions::FormatNumber(price));
    // A missing state node is logged and skipped, so the rest of the card is still filled in.
    if (!_parts.NormalState)
        Log::Error("[UpgradeCard] _normalState is null in Setup");
    if (!_parts.MaxState)
        Log::Error("[UpgradeCard] _maxState is null in Setup");
    if (_parts.NormalState)
        _parts.NormalState->SetActive(!isMax);
    if (_parts.MaxState)
        _parts.MaxState->SetActive(isMax);
    SetInteractable(!isMax && enoughMoney);
    // The tint follows the money alone; a maxed card can still have a white price.
    _parts.PriceText.Tint = enoughMoney ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
}

void UpgradeCard::SetInteractable(bool value) {
    _parts.Button.Interactable(value);
    _parts.ButtonFace.Grey = !value;
}

void UpgradeCard::OnPointerDown() {
    // Set before Click, so that a subscriber that answers with OnPointerUp ends the hold instead
    // of having it switched on again afterwards.
    _isHolding = true;
    _holdTimer = 0;
    Click();
}

void UpgradeCard::OnPointerUp() {
    _isHolding = _isFastUpgrading = false;
    _holdTimer = _upgradeTimer = 0;
}

void UpgradeCard::Click() {
    // Raised whether or not the button is interactable; the subscriber has to turn away presses
    // that may not buy.
    Clicked.Raise(_parts.Stat);
    _sound.Play(AudioClipType::Sound_Button_02, {.MaxSameClip = 3});
}

void UpgradeCard::OnUpdate(float deltaTime) {
    if (!_isHolding)
        return;
    _holdTimer += deltaTime;
    if (!_isFastUpgrading && _holdTimer >= _parts.HoldDelay) {
        _isFastUpgrading = true;
        // Primed to a full interval, so the first repeat comes in this same update and not one
        // interval later.
        _upgradeTimer = _parts.UpgradeInterval;
    } else if (_isFastUpgrading) {
        _upgradeTimer += deltaTime;
    }
    if (_isFastUpgrading && _upgradeTimer >= _parts.UpgradeInterval) {
        // At most one repeat per update, and the surplus is dropped: with an interval of 0.05 and
        // updates of 0.02, the timer reads 0.02, 0.04, 0.06 and clicks on every third.
        _upgradeTimer = 0;
        Click();
    }
}

} // namespace Ember
