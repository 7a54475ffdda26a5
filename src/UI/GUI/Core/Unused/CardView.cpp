/*
 * Fills cards with an icon, a title and a description, and passes a press on to a handler given at
 * setup. The constructors put the nodes into a neutral state and subscribe to the button once;
 * Setup or Initialize then stores the id and handler and switches on the frame or marker that
 * fits. The handler is read at the moment of the press, so setting a card up again needs no new
 * subscription, and a press before setup does nothing.
 */
#include "UI/GUI/Core/Unused/CardView.h"

#include "Core/UI/AnimatedClickButton.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"

#include <stdexcept>

namespace Ember {

void CardContentView::Show(const CardContent& content) const {
    Icon.Picture = content.Icon;
    Title.SetText(content.Title);
    Description.SetText(content.Description);
}

CardView::CardView(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {
    node.SetLocalScale(1.0f);
    for (const RarityFrame* frame : {&_parts.Common, &_parts.Epic, &_parts.Legendary})
        frame->Root.SetActive(false);
    Keep(GetButton().Clicked.Subscribe([this] {
        if (_onClick)
            _onClick(*this);
    }));
}

void CardView::Setup(const CardContent& content, CardRarity rarity, Click onClick, const CardModel* model) {
    _id = content.Id;
    _onClick = std::move(onClick);
    _model = model;
    _parts.Content.Show(content);

    const RarityFrame& frame = FrameFor(rarity);
    frame.Root.SetActive(true);
    // Level counts from one without a star: level 3 lights stars 0 and 1, while level 1 or a null
    // model lights none.
    for (int star = 0; star < std::ssize(frame.Stars); ++star)
        frame.Stars[star]->SetActive(model && star < model->Level - 1);
    EnableElixirIcon(false);
}

void CardView::SetupForEvent(std::string eventId, const CardContent& content, CardRarity rarity, Click onClick,
                             const CardModel* model) {
    _eventId = std::move(eventId);
    Setup(content, rarity, std::move(onClick), model);
}

void CardView::EnableElixirIcon(bool isShown) {
    if (_parts.ElixirIcon)
        _parts.ElixirIcon->SetActive(isShown);
}

// The animated button keeps the plain one switched off, and fires it itself.
void CardView::SetInteractable(bool isInteractable) {
    _parts.Animated.Interactable(isInteractable);
}

void CardView::HideWithAnimation() {
    Node& node = GetNode();
    // The node stays active until it has shrunk and keeps a scale of zero afterwards, so showing
    // it again means restoring the scale too.
    TweenScale(node, 0.0f, _parts.HidingDuration).OnComplete([&node] { node.SetActive(false); });
}

const CardView::RarityFrame& CardView::FrameFor(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Common:
        return _parts.Common;
    case CardRarity::Epic:
        return _parts.Epic;
    case CardRarity::Legendary:
        return _parts.Legendary;
    default:
        throw std::out_of_range(fmt::format("Unknown card rarity: cardRarity is {}", static_cast<int>(rarity)));
    }
}

CardStatsView::CardStatsView(Node& node, const Parts& parts) : Component(node), _parts(parts) {
    parts.Give.SetActive(false);
    parts.Take.SetActive(false);
    Keep(parts.Content.Click.Clicked.Subscribe([this] {
        if (_onClick)
            _onClick(*this);
    }));
}

void CardStatsView::Initialize(const CardContent& content, CardViewType type, Click onClick) {
    _id = content.Id;
    _onClick = std::move(onClick);
    _parts.Content.Show(content);
    // There are marker nodes for these two types alone, so another type throws instead of passing
    // as Take.
    if (type != CardViewType::Give && type != CardViewType::Take)
        throw std::out_of_range(fmt::format("cardViewType is {}", static_cast<int>(type)));
    (type == CardViewType::Give ? _parts.Give : _parts.Take).SetActive(true);
}

} // namespace Ember
