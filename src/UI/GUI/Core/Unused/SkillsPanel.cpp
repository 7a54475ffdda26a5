/*
 * Shows the player's skills as icons in battle and pops up a bubble over a tapped one. The panel
 * makes an item from a template for each card it takes and keeps a handle to it under the skill
 * id, with separate maps for active and passive skills. Clicks travel from the button through the
 * item's virtual Clicked to a callback that TakeCard sets, and from there to the panel's click
 * handlers. The handlers hide the current bubble before asking for another. An item's timer runs
 * as a coroutine that drains its progress image and, on active items, locks the skill until it
 * ends.
 */
#include "UI/GUI/Core/Unused/SkillsPanel.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Resource/IResourceManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

#include <fmt/format.h>

namespace Ember {
namespace {

constexpr float BubbleDuration = 0.15f;

/// Switches on the frame of the card's rarity; `exclusive` switches the others off.
void ShowRarity(CardRarity rarity, Node& common, Node& epic, Node& legendary, bool exclusive) {
    Node* shown = rarity == CardRarity::Common      ? &common
                  : rarity == CardRarity::Epic      ? &epic
                  : rarity == CardRarity::Legendary ? &legendary
                                                    : nullptr;
    // Thrown before a frame is touched, so an unknown rarity leaves the frames as they were.
    if (!shown)
        throw std::out_of_range("Unknown card rarity (Parameter 'Rarity')");
    for (Node* frame : {&common, &epic, &legendary}) {
        // Without `exclusive` the loop touches the matching frame alone, and the other two keep
        // the state they had.
        if (frame == shown || exclusive)
            frame->SetActive(frame == shown);
    }
}

// Looks up a key that has to be there. The result refers into the map, so it is valid only as long
// as the map's entry; a missing key throws with `what` naming the table.
template <class Map>
auto& Entry(const Map& map, const typename Map::key_type& key, std::string_view what) {
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range(fmt::format("The speech bubble has no {} entry", what));
    return found->second;
}

/// A new item under `root`, kept under the skill's id. A skill that is there already makes nothing.
template <class Item>
Item& Add(const NodeTemplate& sample, Node& root, std::map<std::string, Handle<Item>>& items, const std::string& id) {
    // Checked before instantiating: a duplicate found later would leave a stray node under `root`.
    if (items.contains(id))
        throw std::invalid_argument("The panel already holds the skill " + id);
    Item& item = sample.Instantiate(root).Get<Item>();
    items.emplace(id, item);
    return item;
}

/// An item whose card it cannot show goes again, so that a failed take leaves nothing behind.
template <class Item>
void InitOrDrop(Item& item, std::map<std::string, Handle<Item>>& items, const CardModel& card,
                std::shared_ptr<const Sprite> icon, int index) {
    // Init throws on an unknown rarity, when the item is already in the map and in the scene. Both
    // traces are removed, and the exception goes on to the caller of TakeCard.
    try {
        item.Init(card, 0.0f, std::move(icon), index);
    } catch (...) {
        items.erase(card.SkillId);
        item.GetNode().Destroy();
        throw;
    }
}

} // namespace

SkillSpeechBubble::SkillSpeechBubble(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

void SkillSpeechBubble::Init(const CardModel& card, int index, std::string name, std::string description) {
    _parts.Name.SetText(std::move(name));
    _parts.Description.SetText(std::move(description));
    _parts.RarityImage.Tint = Entry(_parts.Rarities, card.Rarity, "rarity");
    // Five icons make a row: indices 0, 5 and 10 give Left, 4 and 9 give Right, and the rest, such
    // as 6, give Middle.
    const auto kind = index % 5 == 0   ? SkillSpeechBubblePosition::Left
                      : index % 5 == 4 ? SkillSpeechBubblePosition::Right
                                       : SkillSpeechBubblePosition::Middle;
    const SpeechBubblePosition& place = Entry(_parts.Positions, kind, "position");
    // The pivot shifts the bubble's body relative to its anchor point, while the tail is placed
    // separately to suit.
    RectOf(GetNode()).Pivot = place.PivotPosition;
    _parts.Tail.AnchoredPosition = place.TailPosition;
}

void SkillSpeechBubble::Show() {
    // A call during a running animation is dropped, not queued.
    if (!_isPlaying)
        Animate(true);
}

void SkillSpeechBubble::Hide() {
    // Besides a running animation, this skips a bubble that is not up, so HideBubble may be called
    // any number of times.
    if (!_isPlaying && _isShow)
        Animate(false);
}

void SkillSpeechBubble::Animate(bool show) {
    _isPlaying = true;
    if (_bubbleSequence.IsPlaying())
        _bubbleSequence.Complete();
    Node& node = GetNode();
    // Alpha and scale share these end values; both tweens start at 0 and run side by side for the
    // whole duration.
    const float from = show ? 0.0f : 1.0f, to = show ? 1.0f : 0.0f;
    _bubbleSequence = Tweens::Of(*this).NewSequence(node);
    _bubbleSequence.Insert(0.0f, TweenFade(_parts.Group, to, BubbleDuration).From(from));
    _bubbleSequence.Insert(0.0f, TweenScale(node, Vec3(to), BubbleDuration).From(Vec3(from)));
    // The flags change only here, so IsShow keeps reporting the old state until the animation
    // ends: a bubble that is fading out still counts as shown.
    _bubbleSequence.OnComplete([this, &node, to, show] {
        _parts.Group.Alpha = to;
        node.SetLocalScale(to);
        _isShow = show;
        _isPlaying = false;
    });
}

CoreSkillItemBase::CoreSkillItemBase(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow)
    : Component(node), _parts(parts), _sceneFlow(sceneFlow) {}

void CoreSkillItemBase::Init(const CardModel& card, float timerDuration, std::shared_ptr<const Sprite> icon,
                             int index) {
    _card = card;
    _timerDuration = timerDuration;
    _index = index;
    _canActivate = true;
    // Counter, ActiveFrame and Progress are optional parts, so each use of them is preceded by a
    // null check.
    if (_parts.Counter)
        _parts.Counter->GetNode().SetActive(false);
    if (_parts.ActiveFrame)
        _parts.ActiveFrame->SetActive(true);
    ShowRarity(card.Rarity, _parts.CommonView, _parts.EpicView, _parts.LegendaryView, true);
    _parts.Icon.Picture = std::move(icon);
    GetNode().SetActive(true);
    // The handler captures `this`, so the subscription is held in a member of the item. Clicked is
    // virtual and leads to the callback of the derived kind.
    _click = _parts.Click.Clicked.Subscribe([this] { Clicked(); });
}

float CoreSkillItemBase::Fill() const {
    return _parts.Progress ? _parts.Progress->FillAmount : 0.0f;
}

void CoreSkillItemBase::PlayTimer(float duration) {
    if (duration != 0.0f)
        _timerDuration = duration;
    // Bound to the item: a timer of an item that is gone has nobody to tell.
    Tasks().Run(Timer());
}

Task<> CoreSkillItemBase::Timer() {
    // Only the active kind is locked while the timer runs; a passive item just shows the progress.
    if (IsActive()) {
        _canActivate = false;
        if (_parts.ActiveFrame)
            _parts.ActiveFrame->SetActive(false);
    }
    // With a duration of 4 and 1 second elapsed, 3 remain and the fill is 0.75. The clamp at 0
    // makes the last fill exactly empty. A duration of 0 skips the loop, and with it the division,
    // and completes at once.
    float elapsed = 0.0f, remaining = _timerDuration;
    Scheduler& scheduler = GetScheduler();
    while (remaining > 0.0f) {
        // Asked for anew each frame, so no scene pointer is held across the suspension below.
        // Having no scene counts as not paused.
        const auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
        if (!scene || !scene->IsPause()) {
            elapsed += scheduler.DeltaTime(Clock::Real);
            remaining = std::max(_timerDuration - elapsed, 0.0f);
            if (_parts.Progress)
                _parts.Progress->FillAmount = remaining / _timerDuration;
        }
        // Stands outside the pause check: a paused timer must still yield, or the loop would spin
        // without letting a frame pass.
        co_await scheduler.NextFrame();
    }
    if (IsActive()) {
        if (_parts.ActiveFrame)
            _parts.ActiveFrame->SetActive(true);
        // Unlocked before the callback below, so a listener already sees CanActivate as true.
        _canActivate = true;
    }
    if (OnTimerCompleted)
        OnTimerCompleted(_card, *this);
}

void CoreActiveSkillItem::Clicked() {
    // Passes on whether the skill is ready, which the panel uses to decide about the bubble. The
    // check matters because calling an empty std::function throws.
    if (OnClick)
        OnClick(_card, _parts.BubbleAnchor, _index, _canActivate);
}

void CoreActiveSkillItem::OnDestroy() {
    // The panel's callbacks capture the panel, so they are let go with the item; an emptied
    // callback also fails the checks before each call.
    OnClick = {};
    OnTimerCompleted = {};
}

void CorePassiveSkillItem::Clicked() {
    if (OnClick)
        OnClick(_card, _parts.BubbleAnchor, _index);
}

void CorePassiveSkillItem::OnDestroy() {
    OnClick = {};
    OnTimerCompleted = {};
}

void CoreSkillItem::InitCard(const CardModel& card, std::shared_ptr<const Sprite> icon, int index) {
    _card = card;
    _index = index;
    ShowRarity(card.Rarity, _parts.CommonView, _parts.EpicView, _parts.LegendaryView, false);
    ShowStars(card);
    _parts.Icon.Picture = std::move(icon);
    GetNode().SetActive(true);
    _click = _parts.Click.Clicked.Subscribe([this] {
        if (OnClick)
            OnClick(_card, _parts.BubbleAnchor, _index);
    });
}

void CoreSkillItem::ShowStars(const CardModel& card) const {
    // Level 1 lights no star and level 3 lights two. The second condition caps the count at the
    // stars the view has, and a level of 0 or less lights none.
    for (int star = 0; star < card.Level - 1 && star < std::ssize(_parts.Stars); ++star)
        _parts.Stars[static_cast<std::size_t>(star)]->SetActive(true);
}

CoreSkillsPanel::CoreSkillsPanel(Node& node, const Parts& parts, IResourceManager& resources,
                                 ISceneFlowManager& sceneFlow)
    : BaseUIController(node), _parts(parts), _resources(resources) {
    sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
}

void CoreSkillsPanel::OnCreated() {
    BaseUIController::OnCreated();
    // Any finger tap closes the open bubble, wherever it lands. Keep holds the subscription, whose
    // handler captures the panel.
    Keep(GetNode().GetWorld().System<Input>().FingerTap.Subscribe([this](const Finger&) { HandleTap(); }));
}

void CoreSkillsPanel::TakeCard(const CardModel& card) {
    // A lambda, so that the sprite is looked up only after Add has accepted the skill. A duplicate
    // throws before that, and a card of another use type makes neither an item nor a lookup.
    const auto icon = [&] { return _resources.GetSpriteByName(card.IconKey, ResourceGroup::core_icons); };
    if (card.UseType == CardUseType::Active) {
        auto& item = Add<CoreActiveSkillItem>(_parts.ActiveItem, _parts.ActiveSkillsRoot, _activeSkills, card.SkillId);
        InitOrDrop(item, _activeSkills, card, icon(), static_cast<int>(_passiveSkills.size()));
        item.OnClick = [this](const CardModel& model, RectTransform& anchor, int index, bool canActivate) {
            HandleActiveSkillClick(model, anchor, index, canActivate);
        };
        item.OnTimerCompleted = [](const CardModel&, CoreSkillItemBase&) {};
    } else if (card.UseType == CardUseType::Passive) {
        auto& item =
            Add<CorePassiveSkillItem>(_parts.PassiveItem, _parts.PassiveSkillsRoot, _passiveSkills, card.SkillId);
        // Add has already put the item into the map, so the size counts it: the first passive
        // skill gets index 1.
        InitOrDrop(item, _passiveSkills, card, icon(), static_cast<int>(_passiveSkills.size()));
        item.OnClick = [this](const CardModel& model, RectTransform& anchor, int index) {
            HandlePassiveSkillClick(model, anchor, index);
        };
        item.OnTimerCompleted = [](const CardModel&, CoreSkillItemBase&) {};
    }
}

void CoreSkillsPanel::RemoveCard(const CardModel& card) {
    // Generic because the two maps hold different handle types.
    const auto remove = [&card](auto& items) {
        const auto found = items.find(card.SkillId);
        if (found == items.end())
            throw std::out_of_range("The panel holds no skill " + card.SkillId);
        // The handle may no longer lead to an item; the entry is erased either way.
        if (found->second)
            found->second->GetNode().Destroy();
        items.erase(found);
    };
    if (card.UseType == CardUseType::Active)
        remove(_activeSkills);
    else if (card.UseType == CardUseType::Passive)
        remove(_passiveSkills);
    else
        throw std::out_of_range(fmt::format("UseType is {}", static_cast<int>(card.UseType)));
}

void CoreSkillsPanel::HandleActiveSkillClick(const CardModel& card, RectTransform& anchor, int index,
                                             bool canActivate) {
    // A ready skill gets no bubble; the tap only closes the one that was open. A skill still on
    // its timer shows one.
    HideBubble();
    if (!canActivate)
        ShowBubble(card, anchor, index);
}

void CoreSkillsPanel::HandlePassiveSkillClick(const CardModel& card, RectTransform& anchor, int index) {
    HideBubble();
    ShowBubble(card, anchor, index);
}

void CoreSkillsPanel::ShowBubble(const CardModel&, RectTransform& anchor, int) {
    // The bubble just told to hide still counts as shown while it fades, so moving from one skill
    // to the next takes a second bubble from the list. With none free, nothing is shown and the
    // active bubble becomes null.
    const auto free =
        std::ranges::find_if(_parts.Bubbles, [](const SkillSpeechBubble* bubble) { return !bubble->IsShow(); });
    _activeBubble = free == _parts.Bubbles.end() ? nullptr : *free;
    if (!_activeBubble)
        return;
    // Screen coordinates let the bubble line up with an anchor under another parent.
    RectOf(_activeBubble->GetNode()).SetScreenPosition(anchor.ScreenPosition());
    _activeBubble->Show();
}

void CoreSkillsPanel::HideBubble() {
    if (_activeBubble)
        _activeBubble->Hide();
}

CoreActiveSkillItem* CoreSkillsPanel::ActiveItem(const std::string& skillId) const {
    // An unknown id gives null here, whereas RemoveCard throws for it.
    const auto found = _activeSkills.find(skillId);
    return found == _activeSkills.end() ? nullptr : found->second.Get();
}

CorePassiveSkillItem* CoreSkillsPanel::PassiveItem(const std::string& skillId) const {
    const auto found = _passiveSkills.find(skillId);
    return found == _passiveSkills.end() ? nullptr : found->second.Get();
}

} // namespace Ember
