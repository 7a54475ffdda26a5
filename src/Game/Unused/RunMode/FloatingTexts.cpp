/*
 * Turns damage and status records into short texts that rise and fade on reused items. The panels'
 * queue hands over one record at a time; the panel picks an item and a look, and the item sets its
 * text and starts the shared flight. Damage items are taken in rotation and may be cut short,
 * while status items are taken only when idle.
 */
#include "Game/Unused/RunMode/FloatingTexts.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Lookup.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

using enum ViewStatusType;

struct Flight {
    float Height;
    float FadeIn;
    float Rise;
    float Stay; // counted from the start of the rise
    float FadeOut;
    float Linger; // faded out, but still taken
};

// A reused item still has its last height and alpha, so both are reset first. The fade-in and the
// rise start together; the fade-out is placed at its own time and may overlap the rise.
Sequence Float(Component& item, CanvasGroup& group, const Flight& flight) {
    item.GetNode().SetLocalPosition(Vec3(0.0f));
    group.Alpha = 0.0f;
    return Tweens::Of(item)
        .NewSequence(item)
        .Append(TweenFade(group, 1.0f, flight.FadeIn))
        .Join(TweenLocalMoveY(item.GetNode(), flight.Height, flight.Rise))
        .Insert(flight.Stay, TweenFade(group, 0.0f, flight.FadeOut))
        .AppendInterval(flight.Linger);
}

std::string DamageText(const DamageInfo& damage) {
    // Checked first, so an instant kill shows this text even if the hit is also marked as a miss
    // or a heal.
    if (damage.InstantKill)
        return "-99999";
    return damage.IsMiss || damage.IsHeal ? "" : "-" + DigitExtensions::FormatNumber(damage.Damage);
}

bool ChangesAStat(ViewStatusType type) {
    return type == MaxHealth || type == Defense || type == Attack;
}

std::string ValueText(ViewStatusType type, float value) {
    // A zero leaves the status with its term alone.
    if (value == 0.0f)
        return {};
    const bool isSigned = ChangesAStat(type) || type == Heal || type == Exp || type == Gold;
    return fmt::format(" {}{}", !isSigned ? "" : value > 0.0f ? " + " : " ", DigitExtensions::DecimalText(value));
}

} // namespace

EnemyDamage::EnemyDamage(Node& node, TextLabel& text)
    : Component(node), _text(text), _group(node.Add<CanvasGroup>(0.0f)) {}

void EnemyDamage::Play(const DamageInfo& damage, const DamageLook& look) {
    _text.SetText(DamageText(damage));
    _text.Tint = look.Tint;
    _text.EditStyle().Size = look.FontSize;
    const float pace = damage.IsRage ? 2.0f : 1.0f;
    // Two flights at once would both drive the same height and alpha.
    _animation.Kill();
    // A normal number rises for 0.6 s, fades from 0.4 to 0.6 and is done at 0.8. At one text every
    // 0.2 s, fewer than four items means numbers are cut short.
    _animation = Float(*this, _group, {100.0f, 0.1f, 0.6f * pace, 0.4f * pace, 0.2f, 0.2f});
}

void DamagePanel::ShowTextInternal(const DamageInfo& damage) {
    const Handle<EnemyDamage> item = ElementAt(_parts.Items, _damageIndex, "the damage items");
    // Advances before the check, so an empty slot is passed over and not tried again next time.
    _damageIndex = (_damageIndex + 1) % _parts.Items.size();
    if (!item) {
        Log::Warning("No free Damage Item available!");
        return;
    }
    const bool isRage = damage.IsRage || damage.InstantKill;
    // A crit wins over rage for the look, yet a rage crit still flies at the slower pace.
    const DamageType type = damage.IsCrit ? DamageType::Crit : isRage ? DamageType::Rage : DamageType::Normal;
    item->Play(damage, ValueAt(_parts.Looks, type, "the damage looks"));
}

StatusItem::StatusItem(Node& node, const Parts& parts)
    : Component(node), _parts(parts), _group(node.Add<CanvasGroup>(0.0f)) {}

void StatusItem::Play(std::string text, Color tint, bool showArrow, float value) {
    _parts.Text.SetText(std::move(text));
    _parts.Text.Tint = _parts.ArrowUp.Tint = _parts.ArrowDown.Tint = tint;
    // Zero counts as up, so a status that shows an arrow always shows exactly one.
    _parts.ArrowUp.GetNode().SetActive(showArrow && value >= 0.0f);
    _parts.ArrowDown.GetNode().SetActive(showArrow && value < 0.0f);
    GetNode().SetAsLastSibling();
    Layout::Rebuild(GetNode());
    // Done after about 0.4 s, within the panel's pause of 0.5 s.
    _animation = Float(*this, _group, {50.0f, 0.05f, 0.1875f, 0.3f, 0.05f, 0.05f});
}

void StatusPanel::ShowTextInternal(const StatusTask& task) {
    const auto item = std::ranges::find_if(_parts.Items, [](const auto& held) { return held && !held->IsActive(); });
    if (item == _parts.Items.end()) {
        Log::Warning("No free StatusItem available!");
        return;
    }
    const ViewStatusType type = task.ViewStatusType;
    // The term comes from the status's own look, but a negative value takes the Crit tint, so the
    // table needs that entry too.
    const auto lookOf = [this](ViewStatusType key) { return ValueAt(_parts.Looks, key, "the status looks"); };
    (*item)->Play(LocalizationExtensions::Localize(lookOf(type).Term) + ValueText(type, task.Value),
                  lookOf(task.Value < 0.0f ? Crit : type).Tint, ChangesAStat(type) || type == LevelUp, task.Value);
}

} // namespace Ember
