#pragma once

#include "Core/Model/StatName.h"
#include "Core/Statistic/ActionEvent.h"
#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/User/UserCurrencyData.h"
#include "Core/View/BaseUIController.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace Ember {

class Button;
class IUserController;
class IViewManager;
class SignalBus;
class Slider;
class StatsController;
class TextLabel;
class UpgradeCard;
class UpgradeFrame;
class UpgradesController;
class VersionOrigin;

/// The Upgrades tab: three stat cards to tap or hold, the rank with its progress over the rank's purchases, a frame
/// that counts each purchase up, and the rank-up panel.
class UpgradesWindow final : public BaseUIController, public ITutorialWindowTarget {
public:
    /// The slider and the marks count a rank as this many purchases.
    static constexpr int PurchasesPerRank = 30;

    struct Parts {
        std::vector<UpgradeCard*> UpgradeCards; // in the order of the template
        UpgradeCard& HealthCard;
        UpgradeCard& AttackCard;
        UpgradeCard& DefenceCard;
        TextLabel& CurrentRank;
        std::vector<UpgradeFrame*> UpgradeFrames;
        TextLabel& PrevLevelText;
        TextLabel& MiddleLevelText;
        TextLabel& NextLevelText;
        Slider& Slider;
        Node& CardsObject;
        Button& CheatBuyAllButton;
    };
    struct Services {
        UpgradesController& Upgrades;
        IUserController& Users;
        IViewManager& Views;
        StatsController& Stats;
        SignalBus& Signals;
        std::function<void(const ActionEvent&)> SendAction;
        const VersionOrigin& Version; // decides whether the buy-all button is there
    };

    UpgradesWindow(Node& node, Parts parts, Services services);

    Node* GetTutorialElement(std::string_view name) override;
    void TranslateTerms() override;
    void OnMoneyChange(CurrencyType type, std::int64_t oldValue, std::int64_t newValue);

    void CardClicked(StatName stat);
    /// Buys whatever the balance allows in this rank; for developers.
    void BuyAll();

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    UpgradeCard& CardOf(StatName stat);
    void UpdateLevels();
    void UpdateSlider();
    void UpdateRank();
    void UpdateCards();
    void ShowUpgradeFrame(StatName stat, float before, float added);
    void HideFrame(UpgradeFrame& frame);
    Task<> UpdateRankDelay();
    void SetCardsInteractable(bool value);

    Parts _parts;
    Services _services;
    bool _levelChanged = false;
    Tween _sliderTween;
    std::deque<UpgradeFrame*> _framesPool;
    std::unordered_map<UpgradeFrame*, Subscription> _frameWaits; // frames out of the pool

    std::string _maxLocale;
    std::string _levelLocale;
    bool _canPress = true;
};

} // namespace Ember
