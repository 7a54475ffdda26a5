/*
 * Runs the shop page: four chest offers that open or lock with the key balance, and the purchase
 * that leads to the chest window. ShopWindow holds the widgets and hands itself to
 * ShopWindowService once it has come in; the service then listens to balances and taps until Hide
 * disposes it. A tap on an offer hides the shop first, then pays, then shows the chests.
 * ChestOffers decides availability and draws each pair of offers.
 */
#include "UI/GUI/Meta/ShopWindow.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextLabel.h"
#include "UI/GUI/Meta/ChestWindow.h"

namespace Ember {

ChestOffers ChestOffers::For(const IUserController& users, const SystemModel& model) {
    // The level the player is about to play counts, not the last one won: a chest with LevelUnlock
    // 5 becomes available once level 4 is completed.
    const int nextLevel = users.User().MaxCompletedLevel + 1;
    return {.UnitAvailable = nextLevel >= model.MetaGachaConfigs.UnitGacha.LevelUnlock,
            .HeroAvailable = nextLevel >= model.MetaGachaConfigs.HeroGacha.LevelUnlock};
}

void ChestOffers::ShowOffer(const RollButton& x1, const RollButton& x10, std::int64_t balance, bool available) {
    const auto show = [balance, available](const RollButton& button, int price) {
        // Both conditions must hold, so a chest not yet unlocked stays locked however many keys
        // there are. With 7 keys and an available chest, x1 is open at 7/1 and x10 is locked at
        // 7/10.
        const bool canBuy = available && balance >= price;
        button.Animated.Interactable(canBuy);
        button.Animated.Active(canBuy);
        button.Locked.SetActive(!canBuy);
        button.Price.SetText(
            fmt::format("{}/{}", DigitExtensions::FormatNumber(balance), DigitExtensions::FormatNumber(price)));
    };
    show(x1, 1);
    show(x10, 10);
}

ShopWindow::ShopWindow(Node& node, Parts parts, ShopWindowService& service)
    : BaseUIController(node), _parts(parts), _service(service) {}

Task<> ShopWindow::Show() {
    co_await BaseUIController::Show();
    // A window hidden while it came in has been disposed already.
    if (!HideInProcess)
        _service.Init(*this);
}

void ShopWindow::TranslateTerms() {
    BaseUIController::TranslateTerms();
    const std::string open = LocalizationExtensions::Localize("shop_btn_open");
    for (const RollButton* button : {&_parts.UnitX1, &_parts.HeroX1})
        button->OpenText.SetText(open + " x1");
    for (const RollButton* button : {&_parts.UnitX10, &_parts.HeroX10})
        button->OpenText.SetText(open + " x10");
}

void ShopWindow::MakeHideAnimation(const Sequence& sequence) {
    // Leaves the sequence empty after GiveWayAtOnce, so the page vanishes without a fade.
    if (!_givesWay)
        BaseUIController::MakeHideAnimation(sequence);
}

Task<> ShopWindow::Hide() {
    // The service is released only after the base class has finished hiding, so balance changes
    // still reach the offers meanwhile.
    co_await BaseUIController::Hide();
    _service.Dispose();
}

void ShopWindowService::Init(ShopWindow& window) {
    _window = window;
    const ShopWindow::Parts& parts = window.Template();
    parts.Blocker.SetActive(false);
    // Worked out once per Init; the balance handlers reuse it, so progress made later counts from
    // the next Init.
    _offers = ChestOffers::For(_use.Users, _use.Model);

    UserCurrencyData& currencies = _use.Users.User().UserCurrencyData;
    _subscriptions +=
        currencies.GetCurrencyDataByType(CurrencyType::Unit_Keys)
            .MoneyAmountChanged.Subscribe([this](std::int64_t old, std::int64_t now) { OnUnitKeysChanged(old, now); });
    _subscriptions +=
        currencies.GetCurrencyDataByType(CurrencyType::Hero_Keys)
            .MoneyAmountChanged.Subscribe([this](std::int64_t old, std::int64_t now) { OnHeroKeysChanged(old, now); });

    // Drops the taps of an earlier Init; otherwise one tap could start two purchases.
    _clicks.Clear();
    const auto bind = [this](const RollButton& button, UnitType type, int count) {
        // Type and count are captured by value, since the handler runs long after bind has
        // returned. The task goes into the service's own scope, not the window's, because it has
        // to outlast the window.
        _clicks += button.Click.Clicked.Subscribe([this, type, count] { _tasks.Run(OpenChestWindow(type, count)); });
    };
    bind(parts.UnitX1, UnitType::Unit, 1);
    bind(parts.UnitX10, UnitType::Unit, 10);
    bind(parts.HeroX1, UnitType::Hero, 1);
    bind(parts.HeroX10, UnitType::Hero, 10);

    window.TranslateTerms();

    // The subscriptions report only changes, so the handlers are called by hand to draw the first
    // state. The old balance is ignored, hence the 0.
    OnUnitKeysChanged(0, currencies.GetValue(CurrencyType::Unit_Keys));
    OnHeroKeysChanged(0, currencies.GetValue(CurrencyType::Hero_Keys));
}

void ShopWindowService::Dispose() {
    BaseService::Dispose();
    _clicks.Clear();
}

void ShopWindowService::OnUnitKeysChanged(std::int64_t, std::int64_t newBalance) {
    // The handle is empty once the window is gone, and a late balance change is then dropped.
    if (const ShopWindow* window = _window.Get())
        ChestOffers::ShowOffer(window->Template().UnitX1, window->Template().UnitX10, newBalance,
                               _offers.UnitAvailable);
}

void ShopWindowService::OnHeroKeysChanged(std::int64_t, std::int64_t newBalance) {
    if (const ShopWindow* window = _window.Get())
        ChestOffers::ShowOffer(window->Template().HeroX1, window->Template().HeroX10, newBalance,
                               _offers.HeroAvailable);
}

Task<> ShopWindowService::OpenChestWindow(UnitType type, int count) {
    if (ShopWindow* window = _window.Get()) {
        // Blocks further taps while the page is leaving, so that a second purchase cannot begin.
        window->Template().Blocker.SetActive(true);
        window->GiveWayAtOnce();
    }
    // The window pointer must not be used past this wait, as hiding may destroy the window.
    co_await _use.Views.AsyncHide(Window::ShopWindow);
    // Keys are taken only now, and the chest window appears only if the payment went through.
    if (_use.Chests.Pay(type, count))
        _use.Views.Show(Window::ChestWindow, {.Argument = ChestWindowArgs{type, count}});
}

} // namespace Ember
