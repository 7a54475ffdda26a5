#pragma once

#include "Core/Model/InventoryItems.h"
#include "Core/Rewards/RewardModel.h"

namespace Ember {

/// An amount of gold or of keys.
class CurrencyReward : public IReward {
public:
    RewardType Type() const override { return _type; }
    int Value() const override { return _value; }
    void Apply(UserData& user, RewardSource source) const override;
    std::string GetViewKey() const override;
    std::string GetStataKey() const override;

protected:
    CurrencyReward(RewardType type, int count) : _type(type), _value(count) {}

private:
    RewardType _type;
    int _value;
};

class GoldReward final : public CurrencyReward {
public:
    explicit GoldReward(int count) : CurrencyReward(RewardType::gold, count) {}

    std::string GetVisualNameKey() const override { return "Gold_text"; }
    std::string GetViewKey() const override { return "Gold"; }
};

class UnitKeysReward final : public CurrencyReward {
public:
    explicit UnitKeysReward(int count) : CurrencyReward(RewardType::Unit_Keys, count) {}
};

class HeroKeysReward final : public CurrencyReward {
public:
    explicit HeroKeysReward(int count) : CurrencyReward(RewardType::Hero_Keys, count) {}
};

/// An item of the daily shop. The player has no inventory to put it in, so applying it does nothing.
class InventoryReward final : public IReward {
public:
    explicit InventoryReward(InventoryItemPtr item) : Item(std::move(item)) {}

    RewardType Type() const override { return RewardType::inventory; }
    int Value() const override { return Item ? Item->Value : 0; }
    Ember::Rarity Rarity() const override { return Item ? Item->Rarity : Ember::Rarity{}; }
    void Apply(UserData&, RewardSource) const override {}

    const InventoryItemPtr Item;
};

/// Shards of a card. Only chests make these: no file can name one.
class FragmentReward final : public IReward {
public:
    FragmentReward(std::string unitId, int count, Ember::Rarity rarity, Ember::UnitType unitType);

    RewardType Type() const override { return RewardType::fragment; }
    int Value() const override { return _count; }
    Ember::Rarity Rarity() const override { return _rarity; }
    /// Adds the shards to the card, which is made if the collection lacks it, and raises UnitAdded either way.
    void Apply(UserData& user, RewardSource source) const override;
    std::string GetStataKey() const override;

    const std::string UnitId;
    const Ember::UnitType UnitType;

private:
    int _count;
    Ember::Rarity _rarity;
};

} // namespace Ember
