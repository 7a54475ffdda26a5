#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/View/BaseUIController.h"
#include "Game/Gameplay/Services/BaseService.h"
#include "Game/Meta/INotifiableController.h"

namespace Ember {

class AnimatedClickButton;
class Button;
class ChestWindowService;
class IUserController;
class IViewManager;
class TextLabel;
struct SystemModel;

/// One offer of chests: its button, its price in keys, its caption and the lock over it.
struct RollButton {
    AnimatedClickButton& Animated;
    Button& Click;
    TextLabel& Price;
    TextLabel& OpenText;
    Node& Locked;
    Node& Root;
};

/// Who may buy which chest, and what the four offers show. Shared by the shop and the chest window.
struct ChestOffers {
    bool UnitAvailable = true;
    bool HeroAvailable = true;

    /// From the player's progress and the chests' unlock levels.
    static ChestOffers For(const IUserController& users, const SystemModel& model);

    /// The x1 offer takes one key, the x10 offer ten.
    static void ShowOffer(const RollButton& x1, const RollButton& x10, std::int64_t balance, bool available);
};

/// The shop tab: unit chests for unit keys, hero chests for hero keys, one or ten at a time.
class ShopWindow : public BaseUIController {
public:
    struct Parts {
        RollButton UnitX1, UnitX10, HeroX1, HeroX10;
        Node& Blocker; // takes every tap once a purchase has begun
    };

    ShopWindow(Node& node, Parts parts, class ShopWindowService& service);

    Task<> Show() override;
    Task<> Hide() override;
    /// The captions of the offers, in the current language.
    void TranslateTerms() override;

    const Parts& Template() const { return _parts; }
    /// The page gives way to a window over the whole screen that is made once it has gone: it leaves without fading, so
    /// that no frame shows the home screen between the two.
    void GiveWayAtOnce() { _givesWay = true; }

protected:
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    Parts _parts;
    ShopWindowService& _service;
    bool _givesWay = false;
};

/// The logic behind every shop window: prices, locks, and the purchase that opens the chest window.
class ShopWindowService : public BaseService, public INotifiableController {
public:
    struct Services {
        IUserController& Users;
        const SystemModel& Model;
        IViewManager& Views;
        ChestWindowService& Chests;
    };

    explicit ShopWindowService(const Services& services) : _use(services) {}

    void Init(ShopWindow& window);
    void Dispose() override;

    MetaTabs Tab() const override { return MetaTabs::Shop; }
    bool NeedShowNotification() const override { return false; }

    void OnUnitKeysChanged(std::int64_t oldBalance, std::int64_t newBalance);
    void OnHeroKeysChanged(std::int64_t oldBalance, std::int64_t newBalance);
    /// Closes the shop, pays and opens the chest window. It runs on after the shop is gone.
    Task<> OpenChestWindow(UnitType type, int count);

private:
    Services _use;
    ChestOffers _offers;
    Handle<ShopWindow> _window;
    Subscriptions _clicks;
    TaskScope _tasks;
};

} // namespace Ember
