/*
 * Draws a fighter's health, shield and rage from values worked out elsewhere. Init picks the
 * colours and decides whether there is a rage bar, and ChangeValue relies on both choices, so Init
 * comes first. Reset moves the bar away and destroys its buff icons, but leaves the sliders and
 * colours as they were.
 */
#include "UI/Unused/HealthBars/EnemyHealthBar.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {
namespace {

constexpr Vec3 OutOfSight{10000.0f, 10000.0f, 0.0f};

} // namespace

void HealthBarBuff::Init(int duration, std::shared_ptr<const Sprite> icon) {
    _icon.Picture = std::move(icon);
    UpdateDuration(duration);
}

void HealthBarBuff::UpdateDuration(int duration) {
    // Durations from 1 to 30 are written out; 0 and 31 both leave the label blank.
    _countText.SetText(duration == 0 || duration > LongestShown ? "" : std::to_string(duration));
}

void EnemyHealthBar::Init(bool isEnemy, bool hasRage) {
    _isEnemy = isEnemy;
    const Colours& colours = isEnemy ? _parts.Enemy : _parts.Player;
    _parts.HealthFill.Tint = colours.Health;
    _parts.RageFill.Tint = colours.Rage;
    _parts.Health.GetNode().SetActive(!isEnemy);
    _parts.Rage.GetNode().SetActive(hasRage);
}

void EnemyHealthBar::ChangeValue(const Values& values) {
    _parts.HpText.SetText(DigitExtensions::FormatNumber(std::max(0.0f, values.Hp)));
    _parts.Health.SetValue(values.HpFill);
    // An enemy at 1.0 stays hidden and one at 0.99 gets its bar; a player's bar is shown at either
    // value.
    _parts.Health.GetNode().SetActive(!_isEnemy || values.HpFill < 1.0f);

    // The node's active state, set in Init, doubles as the record of whether this character has
    // rage.
    if (_parts.Rage.GetNode().IsActive()) {
        _parts.Rage.SetValue(values.RageFill);
        for (Node* effect : _parts.RageFullEffects)
            effect->SetActive(std::abs(values.RageFill - 1.0f) < 1e-6f);
    }

    const bool hasShield = values.Shield > 0.0f;
    _parts.HpText.GetNode().SetActive(!hasShield);
    _parts.Shield.GetNode().SetActive(hasShield);
    if (hasShield) {
        _parts.ShieldText.SetText(DigitExtensions::DecimalText(values.Shield));
        _parts.Shield.SetValue(values.ShieldFill);
    }
}

void EnemyHealthBar::Reset() {
    GetNode().SetPosition(OutOfSight);
    // The member is emptied before the first node is destroyed, so Buffs never holds a handle to
    // an icon that is already gone.
    for (const auto& [key, buff] : std::exchange(Buffs, {})) {
        if (buff)
            buff->GetNode().Destroy();
    }
}

} // namespace Ember
