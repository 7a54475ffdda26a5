#pragma once

#include "Core/Rewards/RewardSource.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Task.h"
#include "Engine/Data/JsonValue.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ember {

class Scheduler;

/// An amount of one currency, and also a balance that a counter can follow. A copy has no subscribers.
class CurrencyData {
public:
    enum class Types : std::int16_t { Soft = 1, Unit_Keys, Hero_Keys };
    BOOST_DESCRIBE_NESTED_ENUM(Types, Soft, Unit_Keys, Hero_Keys)

    CurrencyData() = default;
    explicit CurrencyData(int gold) : CurrencyData(Types::Soft, gold) {}
    CurrencyData(Types currency, std::int64_t value) : type(currency), _value(value) {}
    CurrencyData(const CurrencyData& other) : CurrencyData(other.type, other._value) {}
    /// Keeps this one's subscribers, and does not tell them.
    CurrencyData& operator=(const CurrencyData& other);

    std::int64_t Value() const { return _value; }
    /// Raises MoneyAmountChanged, even for the same value.
    void SetValue(std::int64_t value);

    Types type{};
    Event<std::int64_t, std::int64_t> MoneyAmountChanged; // old, new

private:
    std::int64_t _value = 0;
};

void ReadJson(const JsonValue& json, CurrencyData& amount);
JsonValue WriteJson(const CurrencyData& amount);

using CurrencyType = CurrencyData::Types;

/// The player's balances with the totals spent and received, and a displayed balance that may lag behind the real one.
class UserCurrencyData {
public:
    /// Entries keep their addresses: screens hold on to them.
    using Ledger = OrderedMap<CurrencyType, CurrencyData>;

    /// Every currency starts at 0.
    UserCurrencyData();
    ~UserCurrencyData();

    /// The clock that held-back amounts wait on. Without one they are shown at once.
    void SetScheduler(Scheduler& scheduler) { _scheduler = &scheduler; }

    std::int64_t GetValue(CurrencyType type) const;
    bool EnoughMoney(const CurrencyData& amount) const;

    /// `target` tells the statistics what the amount is for. The display waits until `source` is released.
    void Add(const CurrencyData& amount, const std::string& target, RewardSource source);
    /// Like Add, without a word to the display.
    void AddValue(const CurrencyData& amount, const std::string& target, RewardSource source);
    /// Refuses when the balance is too low. The display follows after `delay` seconds.
    bool SpendMoney(const CurrencyData& amount, const std::string& target, float delay, RewardSource source);
    /// Shows what was received from `source`, after `delay` seconds.
    Task<> ReleaseDelayedCurrencies(RewardSource source, float delay);

    std::int64_t GetViewValue(CurrencyType type) const;
    std::int64_t GetDelayedValues(CurrencyType type) const;

    CurrencyData& GetCurrencyDataByType(CurrencyType type);
    CurrencyData& GetSpentMoneyDataByType(CurrencyType type);
    CurrencyData& GetReceivedMoneyDataByType(CurrencyType type);
    bool IsMoneyExist(CurrencyType type) const;
    void RemoveMoney(CurrencyType type);

    Ledger Currencies;
    Ledger SpendCurrencies;
    Ledger ReceivedCurrencies;

    /// Currency, old balance, new balance, target and source.
    Event<CurrencyType, std::int64_t, std::int64_t, const std::string&, RewardSource> MoneyAmountChanged;
    /// Currency, old and new displayed value.
    Event<CurrencyType, std::int64_t, std::int64_t> ViewMoneyAmountChanged;

    friend void ReadJson(const JsonValue& json, UserCurrencyData& data);
    friend JsonValue WriteJson(const UserCurrencyData& data);

private:
    /// Positive for a receipt that is not shown yet, negative for a spending.
    struct CurrencyDataDelay {
        CurrencyType Type;
        std::int64_t Value;
    };

    Task<> HoldSpending(CurrencyDataDelay spending, float delay);
    Task<> Release(RewardSource source, float delay);
    void AddMissingCurrencies();
    void Show(const CurrencyDataDelay& delay);

    bool _wasRead = false;
    Scheduler* _scheduler = nullptr;
    std::map<CurrencyType, std::int64_t> _delaysByTime;
    std::map<RewardSource, std::vector<CurrencyDataDelay>> _delaysById;
    TaskScope _tasks;
};

} // namespace Ember
