/*
 * Keeps the real balance of a currency at once and derives the displayed one from it, as the
 * balance minus the amounts still held back. Add and SpendMoney change the ledgers and raise
 * MoneyAmountChanged straight away, while ViewMoneyAmountChanged may come later. Receipts wait in
 * _delaysById under their source until Release takes them out; spendings wait in _delaysByTime as
 * one negative sum per currency until HoldSpending's time is up. Both ways end in Show, which
 * expects the amount to be out of its map already.
 */
#include "Core/User/UserCurrencyData.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Json.h"

namespace Ember {
namespace {

void Increase(CurrencyData& entry, std::int64_t amount) {
    entry.SetValue(entry.Value() + amount);
}

} // namespace

CurrencyData& CurrencyData::operator=(const CurrencyData& other) {
    type = other.type;
    _value = other._value;
    return *this;
}

void CurrencyData::SetValue(std::int64_t value) {
    // The new value is stored before the subscribers run, so Value() agrees with the second
    // argument: going from 10 to 15 raises (10, 15).
    MoneyAmountChanged.Raise(std::exchange(_value, value), value);
}

void ReadJson(const JsonValue& json, CurrencyData& amount) {
    // Starts from the present value, so a document without "Value" leaves the balance as it was.
    std::int64_t value = amount.Value();
    ReadMember(json, "type", amount.type);
    ReadMember(json, "Value", value);
    amount.SetValue(value);
}

JsonValue WriteJson(const CurrencyData& amount) {
    return JsonValue::Object{{"type", WriteJson(amount.type)}, {"Value", amount.Value()}};
}

UserCurrencyData::UserCurrencyData() {
    AddMissingCurrencies();
}

UserCurrencyData::~UserCurrencyData() = default;

std::int64_t UserCurrencyData::GetValue(CurrencyType type) const {
    const CurrencyData* balance = Currencies.Find(type);
    // A currency without an entry, as after RemoveMoney, counts as 0.
    return balance ? balance->Value() : 0;
}

bool UserCurrencyData::EnoughMoney(const CurrencyData& amount) const {
    // Compares with the real balance, so a receipt that is not displayed yet can already be spent.
    // An exact match is enough.
    return Currencies.At(amount.type).Value() >= amount.Value();
}

void UserCurrencyData::Add(const CurrencyData& amount, const std::string& target, RewardSource source) {
    // Copied before AddValue, because `amount` may refer to a ledger entry whose value is about to
    // change.
    const CurrencyDataDelay receipt{amount.type, amount.Value()};
    AddValue(amount, target, source);
    if (source == RewardSource::NONE)
        ViewMoneyAmountChanged.Raise(receipt.Type, GetValue(receipt.Type) - receipt.Value, GetValue(receipt.Type));
    else
        _delaysById[source].push_back(receipt);
}

void UserCurrencyData::AddValue(const CurrencyData& amount, const std::string& target, RewardSource source) {
    CurrencyData& balance = Currencies.At(amount.type);
    // Taken before the increase, since the event below reports both sides of the change.
    const std::int64_t old = balance.Value();
    Increase(ReceivedCurrencies.At(amount.type), amount.Value());
    Increase(balance, amount.Value());
    MoneyAmountChanged.Raise(amount.type, old, balance.Value(), target, source);
}

bool UserCurrencyData::SpendMoney(const CurrencyData& amount, const std::string& target, float delay,
                                  RewardSource source) {
    // A refusal leaves the ledgers alone and raises nothing.
    if (!EnoughMoney(amount))
        return false;
    // Stored negative, so that held spendings and receipts can be summed and shown by the same
    // code.
    const CurrencyDataDelay spending{amount.type, -amount.Value()};
    CurrencyData& balance = Currencies.At(amount.type);
    const std::int64_t old = balance.Value();
    Increase(SpendCurrencies.At(amount.type), amount.Value());
    Increase(balance, spending.Value);
    if (delay > 0)
        _tasks.Run(HoldSpending(spending, delay));
    else
        ViewMoneyAmountChanged.Raise(amount.type, old, balance.Value());
    MoneyAmountChanged.Raise(amount.type, old, balance.Value(), target, source);
    return true;
}

Task<> UserCurrencyData::ReleaseDelayedCurrencies(RewardSource source, float delay) {
    return _delaysById.contains(source) ? _tasks.Share(Release(source, delay)) : Task<>();
}

// Takes the spending by value, because the coroutine can outlive the local variable in SpendMoney.
Task<> UserCurrencyData::HoldSpending(CurrencyDataDelay spending, float delay) {
    // Spending 30 of 100 leaves a balance of 70 and -30 here, so GetViewValue still gives 70 -
    // (-30) = 100.
    _delaysByTime[spending.Type] += spending.Value;
    if (_scheduler)
        co_await _scheduler->Delay(delay);
    // Takes back just its own part, as other spendings of the currency may still be waiting in the
    // sum. This must precede Show, which reads the displayed value without it.
    _delaysByTime[spending.Type] -= spending.Value;
    Show(spending);
}

Task<> UserCurrencyData::Release(RewardSource source, float delay) {
    if (_scheduler)
        co_await _scheduler->Delay(delay);
    // Extracted after the wait, so receipts that came in meanwhile are included. A second release
    // of the same source finds nothing and ends quietly.
    if (const auto receipts = _delaysById.extract(source)) {
        for (const CurrencyDataDelay& receipt : receipts.mapped())
            Show(receipt);
    }
}

void UserCurrencyData::Show(const CurrencyDataDelay& delay) {
    // The amount already counts here, so the old value is found by subtraction: a receipt of 30
    // with 130 shown raises (100, 130), a spending of -30 with 70 shown raises (100, 70).
    const std::int64_t shown = GetViewValue(delay.Type);
    ViewMoneyAmountChanged.Raise(delay.Type, shown - delay.Value, shown);
}

std::int64_t UserCurrencyData::GetViewValue(CurrencyType type) const {
    return GetValue(type) - GetDelayedValues(type);
}

std::int64_t UserCurrencyData::GetDelayedValues(CurrencyType type) const {
    // Checked with contains because operator[] would insert an entry and cannot be used in a const
    // method.
    std::int64_t sum = _delaysByTime.contains(type) ? _delaysByTime.at(type) : 0;
    for (const auto& [source, receipts] : _delaysById) {
        // One source can hold several currencies, so the receipts are filtered by type.
        for (const CurrencyDataDelay& receipt : receipts)
            sum += receipt.Type == type ? receipt.Value : 0;
    }
    return sum;
}

CurrencyData& UserCurrencyData::GetCurrencyDataByType(CurrencyType type) {
    return Currencies.At(type);
}

CurrencyData& UserCurrencyData::GetSpentMoneyDataByType(CurrencyType type) {
    return SpendCurrencies.At(type);
}

CurrencyData& UserCurrencyData::GetReceivedMoneyDataByType(CurrencyType type) {
    return ReceivedCurrencies.At(type);
}

bool UserCurrencyData::IsMoneyExist(CurrencyType type) const {
    return Currencies.Contains(type) && SpendCurrencies.Contains(type) && ReceivedCurrencies.Contains(type);
}

void UserCurrencyData::RemoveMoney(CurrencyType type) {
    for (Ledger* ledger : {&Currencies, &SpendCurrencies, &ReceivedCurrencies})
        ledger->Remove(type);
}

void UserCurrencyData::AddMissingCurrencies() {
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        if (!Currencies.Contains(type))
            RemoveMoney(type); // totals without a balance start afresh too
        // Existing entries keep their values. The type is set from the key because a new entry
        // starts with type 0, which is no currency.
        for (Ledger* ledger : {&Currencies, &SpendCurrencies, &ReceivedCurrencies})
            ledger->GetOrAdd(type).type = type;
    }
}

void ReadJson(const JsonValue& json, UserCurrencyData& data) {
    // The first document is the whole truth; a later one is an overlay.
    if (!std::exchange(data._wasRead, true))
        data.Currencies.Clear();
    // Totals need no entry in "Currencies" to be read, but AddMissingCurrencies then resets those
    // of a currency that has no balance.
    ReadMember(json, "Currencies", data.Currencies);
    ReadMember(json, "SpendCurrencies", data.SpendCurrencies);
    ReadMember(json, "ReceivedCurrencies", data.ReceivedCurrencies);
    data.AddMissingCurrencies();
}

JsonValue WriteJson(const UserCurrencyData& data) {
    // Held-back amounts are not written; the ledgers already contain them.
    return JsonValue::Object{{"Currencies", WriteJson(data.Currencies)},
                             {"SpendCurrencies", WriteJson(data.SpendCurrencies)},
                             {"ReceivedCurrencies", WriteJson(data.ReceivedCurrencies)}};
}

} // namespace Ember
