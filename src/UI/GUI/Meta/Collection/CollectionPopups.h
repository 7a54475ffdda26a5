#pragma once

#include "Core/Game/CollectionController.h"
#include "Core/Model/UnitConfigs.h"
#include "Engine/Assets/AssetHandle.h"
#include "UI/GUI/Common/AbilityIcon.h"
#include "UI/GUI/Meta/Collection/MetaCardView.h"

#include <optional>

namespace Ember {

class IResourceManager;
class Scheduler;
struct UnitCardVisual;

/// What a small popup offers for its card.
struct MiniPopupData {
    UserCardData* Card = nullptr;
    const MetaCardView* Source = nullptr; // the tapped view, whose pictures the popup shows
    std::string NameTerm;                 // the unit's name, translated where it is shown; none shows the unit's id
    int UpgradePrice = 0;
    int ShardsTarget = 0;
    bool InCollection = false;
    enum class ChooseButtonState { Enabled, Locked, Disabled } ChooseState = ChooseButtonState::Enabled;
    bool CanBeUpgraded = false;
    MetaCardView::Click OnChoose, OnUpgrade, OnPictureClick;
};

/// The card that was tapped, its name, and the buttons to choose, remove or upgrade it.
class CollectionMiniPopup : public Component {
public:
    using ChooseButtonState = MiniPopupData::ChooseButtonState;

    struct Parts {
        Button& UpgradeButton;
        Button& ChooseButton;
        TextLabel& UnitName;
        MetaCardView& CardView;
        std::vector<TextLabel*> UpgradePrices;
        Node &UpgradeEnabled, &UpgradeDisabled, &ChooseEnabled, &ChooseLocked, &RemoveEnabled;
        Node* Panel = nullptr; // moved beside the tapped card; none in the large popup
    };

    CollectionMiniPopup(Node& node, Parts parts);

    void Setup(MiniPopupData data);
    void OnChoose();
    void OnUpgrade();
    /// Puts the panel beside the card, inside the popup's own rectangle, and keeps it there as the screen changes.
    void MoveTo(const Node& card);
    /// Writes the name, the price and the card's level again, in the current language.
    void TranslateTerms();

protected:
    // A resized window moves the card.
    void OnLateUpdate(float) override;

private:
    std::string NameText() const;
    /// In the current language's words and number marks.
    void WritePriceAndName();
    void PlaceBeside(const Node& card);

    Parts _parts;
    MiniPopupData _data;
    Handle<const Node> _card;
};

/// One stat of the large popup, with what the next level adds.
struct CollectionStatView {
    TextLabel& Value;
    Node& UpgradePanel;
    TextLabel& UpgradeValue;

    void Setup(const std::string& value, bool hasUpgrade, const std::string& upgrade) const;
};

/// The abilities of a card, and the name and description of the selected one.
class AbilityPanel : public Component {
public:
    struct Parts {
        TextLabel& AbilityName;
        TextLabel& AbilityDescription;
        Node& IconsParent;
        AbilityIconTemplate Icon;
    };

    AbilityPanel(Node& node, Parts parts) : Component(node), _parts(std::move(parts)) {}

    void Setup(IResourceManager& resources, const std::vector<const IAbility*>& abilities);
    void OnSelectAbility(const IAbility& ability);
    /// Writes the selected ability's name and description again, in the current language.
    void TranslateTerms();

private:
    Parts _parts;
    const IAbility* _selected = nullptr; // one of the configuration's, which outlive every view
    std::vector<Handle<AbilityIcon>> _views;
    Subscriptions _subs;
};

/// Everything about one card: stats and what the next level adds, its recipe, ability and upgrade.
class CollectionBigPopup : public Component {
public:
    struct Parts {
        std::vector<Image*> RecipeIcons;
        CollectionMiniPopup& MiniPopupData;
        Button& FindCardsButton;
        Button& CloseButton;
        TextLabel& RarityText;
        Image& Flair;
        AbilityPanel& AbilityPanel;
        TextLabel& Description;
        Node &UpgradeEnabled, &NotEnoguhGoldForUpgrade, &NotEnoughFragmentsForUpgrade, &UpgradeFinished;
        CollectionStatView Hp, Attack, Defense, AttackSpeed, MoveSpeed, AttackRange;
        Node& PopupPanel;
        Image& PopupFragmentIcon;
        Image& PopupGoldIcon;
        TextLabel& PopupText;
        float PopupDuration = 1.5f;
    };
    struct Data {
        MiniPopupData Card;
        const CardLevelConfig* Stats = nullptr;         // none when the card's row is missing
        const CardLevelConfig* UpgradedStats = nullptr; // none at the last level
        std::string DescriptionTerm;
        CollectionUpgradeState UpgradeState{};
        std::function<void()> OnFindCards, OnClose;
        std::vector<std::string> RecipePictures;
        const UnitCardVisual* CardLook = nullptr;
        std::vector<const IAbility*> Abilities;
    };

    CollectionBigPopup(Node& node, Parts parts, IResourceManager& resources);
    ~CollectionBigPopup() override;

    /// Starts a fill that ends with the popup. Only the newest fill writes: one that is overtaken while its pictures
    /// load stops.
    void Setup(Data data);
    void OnFindCardsClick();
    void OnCloseClick();
    void ShowWarningPopup();
    /// Writes every text of the popup again, in the current language.
    void TranslateTerms();

private:
    /// What the popup's own texts are made of, kept so that a new language can write them again, with its marks
    /// for decimals.
    struct Terms {
        std::string Description;
        std::string Rarity;
        CollectionUpgradeState UpgradeState{};
        std::optional<CardLevelConfig> Stats, UpgradedStats;
    };

    Task<> Fill(Data data);
    void WriteTexts() const;
    Task<> HideWarningLater();
    void WriteStats() const;
    Task<std::shared_ptr<const Sprite>> LoadSprite(std::string address);

    Parts _parts;
    IResourceManager& _resources;
    std::function<void()> _onFindCardsClick, _onCloseClick;
    Terms _terms;
    std::uint64_t _fill = 0;
    std::vector<AssetHandle> _handles; // of the pictures shown
    Task<> _filling;
    Task<> _warning;
};

} // namespace Ember
