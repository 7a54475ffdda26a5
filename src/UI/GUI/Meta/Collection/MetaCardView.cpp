/*
 * Shows one card and passes on its taps. Setup may be called again and again on the same view: it
 * rewrites the texts, pictures and progress and replaces the card and the handler that the
 * constructor's single subscription reads.
 */
#include "UI/GUI/Meta/Collection/MetaCardView.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

MetaCardView::MetaCardView(Node& node, const Parts& parts) : Component(node), _parts(parts) {
    // Card and handler are looked up at the moment of the click, so Setup need not subscribe
    // again, and a click before it does nothing.
    Keep(_parts.Click.Clicked.Subscribe([this] {
        if (_model && _onClick)
            _onClick(*_model);
    }));
}

void MetaCardView::TranslateTerms() {
    if (_model)
        _parts.LevelText.SetText(LocalizationExtensions::Localize("cards_caption_level") + " " +
                                 DigitExtensions::FormatNumber(_model->Level));
}

void MetaCardView::Setup(UserCardData& card, int shardsTarget, std::shared_ptr<const Sprite> portrait,
                         std::shared_ptr<const Sprite> background, Click onClick) {
    _model = &card;
    _parts.UnitImage.Picture = std::move(portrait);
    _parts.Bg.Picture = std::move(background);
    TranslateTerms();
    _parts.ShardsCountText.SetText(fmt::format("{}/{}", DigitExtensions::FormatNumber(card.ShardsCount),
                                               DigitExtensions::FormatNumber(shardsTarget)));

    // Handled apart because the division below needs a target above zero.
    if (shardsTarget <= 0) {
        _parts.ShardsCountText.GetNode().SetActive(false);
        _parts.ShardsProgress.SetValue(1.0f);
        _parts.ShardsFilledProgress.SetActive(true);
        _parts.UpgradeIcon.SetActive(false);
    } else {
        const bool full = card.ShardsCount >= shardsTarget;
        _parts.ShardsCountText.GetNode().SetActive(true);
        // The casts keep the fraction: 5 shards of 20 give 0.25, where whole numbers would give 0.
        // A surplus such as 25 of 20 passes 1.25.
        _parts.ShardsProgress.SetValue(static_cast<float>(card.ShardsCount) / static_cast<float>(shardsTarget));
        _parts.ShardsFilledProgress.SetActive(full);
        _parts.UpgradeIcon.SetActive(full);
    }
    _parts.NotCollected.SetActive(!card.IsOwned());
    _onClick = std::move(onClick);
    // Each Setup puts the highlight out, so whoever wants it must light it afterwards.
    _parts.Highlight.SetActive(false);
}

void MetaCardView::SetRim(Color tint) {
    _parts.Rim.Tint = tint;
}

std::shared_ptr<const Sprite> MetaCardView::UnitSprite() const {
    return _parts.UnitImage.Picture;
}

std::shared_ptr<const Sprite> MetaCardView::BgSprite() const {
    return _parts.Bg.Picture;
}

Color MetaCardView::RimTint() const {
    return _parts.Rim.Tint;
}

} // namespace Ember
