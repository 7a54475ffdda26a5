/*
 * Fills the small and large card popups from data prepared by the caller, and passes button
 * presses back through the callbacks in that data. The large popup contains a small one, which it
 * fills first, then adds texts, stats, recipe pictures and abilities. Its pictures load
 * asynchronously, so a fill can be suspended while a newer one starts, and a counter decides which
 * may go on. Each popup keeps the terms or values behind its texts, so that TranslateTerms can
 * write them again without a new Setup.
 */
#include "UI/GUI/Meta/Collection/CollectionPopups.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/Abilities.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"

#include <algorithm>

namespace Ember {

CollectionMiniPopup::CollectionMiniPopup(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {
    Keep(_parts.ChooseButton.Clicked.Subscribe([this] { OnChoose(); }));
    Keep(_parts.UpgradeButton.Clicked.Subscribe([this] { OnUpgrade(); }));
}

// ChooseState and InCollection together pick the face of one button. Enabled shows the choose face
// in the collection and the remove face outside it. Locked shows its face only in the collection,
// and Disabled hides the whole button.
void CollectionMiniPopup::Setup(MiniPopupData data) {
    _data = std::move(data);
    using enum ChooseButtonState;
    _parts.ChooseEnabled.SetActive(_data.ChooseState == Enabled && _data.InCollection);
    _parts.ChooseLocked.SetActive(_data.ChooseState == Locked && _data.InCollection);
    _parts.RemoveEnabled.SetActive(_data.ChooseState == Enabled && !_data.InCollection);
    _parts.ChooseButton.GetNode().SetActive(_data.ChooseState != Disabled);
    _parts.UpgradeEnabled.SetActive(_data.CanBeUpgraded);
    _parts.UpgradeDisabled.SetActive(!_data.CanBeUpgraded);

    // Without a source view the card is still filled, but with null pictures and no change to the
    // rim.
    if (_data.Card) {
        _parts.CardView.Setup(*_data.Card, _data.ShardsTarget, _data.Source ? _data.Source->UnitSprite() : nullptr,
                              _data.Source ? _data.Source->BgSprite() : nullptr, _data.OnPictureClick);
        if (_data.Source)
            _parts.CardView.SetRim(_data.Source->RimTint());
    }
    // Reads _data, so it has to come after the assignment at the top.
    WritePriceAndName();
}

void CollectionMiniPopup::TranslateTerms() {
    if (!_data.Card)
        return;
    _parts.CardView.TranslateTerms();
    WritePriceAndName();
}

void CollectionMiniPopup::WritePriceAndName() {
    for (TextLabel* price : _parts.UpgradePrices)
        price->SetText(DigitExtensions::FormatNumber(_data.UpgradePrice));
    _parts.UnitName.SetText(NameText());
}

// The id stands in for a missing name term, and without a card as well the name is empty.
std::string CollectionMiniPopup::NameText() const {
    if (!_data.NameTerm.empty())
        return LocalizationExtensions::Localize(_data.NameTerm);
    return _data.Card ? _data.Card->UnitId : std::string{};
}

// Both the callback and the card are optional, so a press with either one absent does nothing.
void CollectionMiniPopup::OnChoose() {
    if (_data.OnChoose && _data.Card)
        _data.OnChoose(*_data.Card);
}

void CollectionMiniPopup::OnUpgrade() {
    if (_data.OnUpgrade && _data.Card)
        _data.OnUpgrade(*_data.Card);
}

// Places the panel at once, and remembers the card so that OnLateUpdate can repeat the placement
// on later frames.
void CollectionMiniPopup::MoveTo(const Node& card) {
    _card = card;
    PlaceBeside(card);
}

void CollectionMiniPopup::OnLateUpdate(float) {
    if (_card)
        PlaceBeside(*_card);
}

void CollectionMiniPopup::PlaceBeside(const Node& card) {
    if (!_parts.Panel)
        return;
    // Centred on the card, and kept inside the popup's own rectangle. The panel is placed from its centre.
    const RectFrame area = FrameOf(GetNode());
    // The card may sit under another parent, so its centre goes through screen coordinates into
    // the popup's local space.
    const Vec2 target = area.ToLocal(FrameOf(card).ScreenBounds().Center());
    RectTransform& panel = RectOf(*_parts.Panel);
    // Room is how far the panel's centre may move from the middle on each axis. An area 1000 wide
    // with a panel 200 wide gives 400, so a card 450 to the right puts the panel at 400. A panel
    // larger than the area would give a negative room and reversed clamp bounds; the floor of zero
    // centres it instead.
    const Vec2 room = glm::max((area.Area.Size() - panel.SizeDelta) / 2.0f, Vec2(0.0f));
    const Vec2 middle = area.Area.Center();
    panel.AnchoredPosition = glm::clamp(target - middle, -room, room);
}

void CollectionStatView::Setup(const std::string& value, bool hasUpgrade, const std::string& upgrade) const {
    Value.SetText(value);
    UpgradePanel.SetActive(hasUpgrade);
    UpgradeValue.SetText(upgrade);
}

// Rebuilds the icons from scratch. Subscriptions to the old icons are dropped before those icons
// are destroyed.
void AbilityPanel::Setup(IResourceManager& resources, const std::vector<const IAbility*>& abilities) {
    _subs.Clear();
    for (const Handle<AbilityIcon>& icon : std::exchange(_views, {}))
        if (icon)
            icon->GetNode().Destroy();
    // A card without abilities hides the panel, and the return below also protects the call to
    // front() at the end.
    GetNode().SetActive(!abilities.empty());
    if (abilities.empty())
        return;
    for (const IAbility* ability : abilities) {
        AbilityIcon& icon = _parts.Icon(_parts.IconsParent);
        icon.Setup(resources, *ability, true);
        _subs += icon.OnClick.Subscribe([this](const IAbility& selected) { OnSelectAbility(selected); });
        _views.emplace_back(icon);
    }
    // Selects the first ability, so the name and description are filled before anything is tapped.
    OnSelectAbility(*abilities.front());
}

// Keeps a pointer, not a copy, so the ability must outlive its selection here.
void AbilityPanel::OnSelectAbility(const IAbility& ability) {
    _selected = &ability;
    _parts.AbilityName.SetText(LocalizationExtensions::Localize(ability.NameKey));
    _parts.AbilityDescription.SetText(LocalizationExtensions::Localize(ability.DescriptionKey));
}

void AbilityPanel::TranslateTerms() {
    if (_selected)
        OnSelectAbility(*_selected);
}

CollectionBigPopup::CollectionBigPopup(Node& node, Parts parts, IResourceManager& resources)
    : Component(node), _parts(std::move(parts)), _resources(resources) {
    Keep(_parts.FindCardsButton.Clicked.Subscribe([this] { OnFindCardsClick(); }));
    Keep(_parts.CloseButton.Clicked.Subscribe([this] { OnCloseClick(); }));
}

// Handles from every load, including those of overtaken fills, are held until this point and
// released together.
CollectionBigPopup::~CollectionBigPopup() {
    for (const AssetHandle& handle : _handles)
        handle.Release();
}

void CollectionBigPopup::Setup(Data data) {
    _filling = Fill(std::move(data));
}

// Each call takes the next number and compares it after every load. If card A starts as 1 and card
// B then makes the counter 2, A finds 1 != 2 when it resumes and stops before writing. The data is
// taken by value because it must survive the suspensions. Any new co_await here needs the same
// check after it.
Task<> CollectionBigPopup::Fill(Data data) {
    const std::uint64_t fill = ++_fill;
    // A copy is adjusted: the upgrade state overrides the caller's CanBeUpgraded, and the picture
    // gets no click handler inside the large popup.
    MiniPopupData card = data.Card;
    card.CanBeUpgraded = data.UpgradeState == CollectionUpgradeState::UpgradeEnabled;
    card.OnPictureClick = nullptr;
    _parts.MiniPopupData.Setup(std::move(card));

    _parts.PopupPanel.SetActive(false);
    // The stat rows are copied by value, so a later translation does not depend on the caller's
    // pointers.
    const auto copied = [](const CardLevelConfig* row) { return row ? std::optional(*row) : std::nullopt; };
    _terms = {.Description = std::move(data.DescriptionTerm),
              .Rarity = data.CardLook ? data.CardLook->LocaleKey : std::string{},
              .UpgradeState = data.UpgradeState,
              .Stats = copied(data.Stats),
              .UpgradedStats = copied(data.UpgradedStats)};
    // Texts and upgrade states are written before the first load, so they do not wait for
    // pictures.
    WriteTexts();
    using enum CollectionUpgradeState;
    _parts.UpgradeEnabled.SetActive(data.UpgradeState == UpgradeEnabled);
    _parts.NotEnoguhGoldForUpgrade.SetActive(data.UpgradeState == NotEnoughGold);
    _parts.NotEnoughFragmentsForUpgrade.SetActive(data.UpgradeState == NotEnoughFragments);
    _parts.UpgradeFinished.SetActive(data.UpgradeState == UpgradeFinished);
    _parts.PopupFragmentIcon.GetNode().SetActive(data.UpgradeState == NotEnoughFragments);
    _parts.PopupGoldIcon.GetNode().SetActive(data.UpgradeState == NotEnoughGold);

    _onFindCardsClick = data.OnFindCards;
    _onCloseClick = data.OnClose;

    // Walks the icon slots, not the pictures. With four slots and two pictures, the first two
    // slots are shown and the others hidden; pictures beyond the last slot are not loaded.
    for (std::size_t i = 0; i < _parts.RecipeIcons.size(); ++i) {
        Image& icon = *_parts.RecipeIcons[i];
        icon.GetNode().SetActive(i < data.RecipePictures.size());
        if (i >= data.RecipePictures.size())
            continue;
        // Cleared before the wait so that the previous card's picture does not show under the new
        // card.
        icon.Picture = nullptr;
        std::shared_ptr<const Sprite> sprite = co_await LoadSprite(data.RecipePictures[i]);
        if (fill != _fill)
            co_return;
        icon.Picture = std::move(sprite);
    }
    if (data.CardLook) {
        std::shared_ptr<const Sprite> look = co_await LoadSprite(data.CardLook->Bg);
        if (fill != _fill)
            co_return;
        if (const std::optional<Color> tint = Color::Parse(data.CardLook->Color); look && tint)
            _parts.Flair.Tint = *tint;
    }
    _parts.AbilityPanel.Setup(_resources, data.Abilities);
}

// An empty term gives an empty text without a lookup. The warning text is written only for the two
// states that lack something; other states leave it as it is.
void CollectionBigPopup::WriteTexts() const {
    const auto translated = [](const std::string& term) {
        return term.empty() ? std::string{} : LocalizationExtensions::Localize(term);
    };
    _parts.Description.SetText(translated(_terms.Description));
    _parts.RarityText.SetText(translated(_terms.Rarity));
    if (_terms.UpgradeState == CollectionUpgradeState::NotEnoughFragments)
        _parts.PopupText.SetText(LocalizationExtensions::Localize("cards_insufficient_cards"));
    else if (_terms.UpgradeState == CollectionUpgradeState::NotEnoughGold)
        _parts.PopupText.SetText(LocalizationExtensions::Localize("gui_noMoney"));
    WriteStats();
}

void CollectionBigPopup::TranslateTerms() {
    _parts.MiniPopupData.TranslateTerms();
    WriteTexts();
    _parts.AbilityPanel.TranslateTerms();
}

// The upgrade part appears only for a real gain. Health going from 100 to 120 shows 100 with +20,
// while an equal or lower next value hides it.
void CollectionBigPopup::WriteStats() const {
    using DigitExtensions::FormatDecimal, DigitExtensions::FormatNumber;
    const std::optional<CardLevelConfig>& now = _terms.Stats;
    const std::optional<CardLevelConfig>& next = _terms.UpgradedStats;
    const auto whole = [&next](const CollectionStatView& view, int value, int upgraded) {
        const int gain = upgraded - value;
        view.Setup(FormatNumber(value), next && gain > 0, next ? "+" + FormatNumber(gain) : "");
    };
    const auto decimal = [&next](const CollectionStatView& view, float value, float upgraded) {
        const float gain = upgraded - value;
        view.Setup(FormatDecimal(value), next && gain > 0, next ? "+" + FormatDecimal(gain) : "");
    };
    if (!now)
        return;
    // At the last level the current row stands in for the next one, so every gain is zero and the
    // upgrade text is empty.
    const CardLevelConfig& after = next ? *next : *now;
    whole(_parts.Hp, now->Health, after.Health);
    whole(_parts.Attack, now->Attack, after.Attack);
    whole(_parts.Defense, now->Defense, after.Defense);
    decimal(_parts.AttackSpeed, now->AttackSpeed, after.AttackSpeed);
    decimal(_parts.MoveSpeed, now->MoveSpeed, after.MoveSpeed);
    decimal(_parts.AttackRange, now->AttackRange, after.AttackRange);
}

// The address is taken by value so that it outlives the caller's argument while the load is
// pending. The handle is stored before returning, so it gets released even if the fill that asked
// for it has been overtaken.
Task<std::shared_ptr<const Sprite>> CollectionBigPopup::LoadSprite(std::string address) {
    const AssetHandle handle = co_await _resources.LoadSpriteWithHandle(std::move(address));
    _handles.push_back(handle);
    co_return handle.Result<Sprite>();
}

void CollectionBigPopup::OnFindCardsClick() {
    if (_onFindCardsClick)
        _onFindCardsClick();
}

void CollectionBigPopup::OnCloseClick() {
    if (_onCloseClick)
        _onCloseClick();
}

// Only shows the panel; its text was already written by WriteTexts for the current upgrade state.
void CollectionBigPopup::ShowWarningPopup() {
    _parts.PopupPanel.SetActive(true);
    _warning = HideWarningLater();
}

Task<> CollectionBigPopup::HideWarningLater() {
    co_await GetScheduler().Delay(_parts.PopupDuration);
    _parts.PopupPanel.SetActive(false);
}

} // namespace Ember
