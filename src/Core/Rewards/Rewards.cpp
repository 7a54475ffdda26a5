/*
 * Turns JSON entries into reward objects and applies rewards to a user's data. ReadJson picks a
 * class by each entry's type and drops what it cannot make, so the list it fills holds no null.
 * RewardModel::Apply walks the list in order: currency goes to the user's currency data, shards to
 * the card collection.
 */
#include "Core/Rewards/Rewards.h"

#include "Core/User/UserData.h"
#include "Engine/Base/Log.h"
#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {
namespace {

// A type other than gold or Unit_Keys maps to Hero_Keys, which holds as long as CurrencyReward is
// built for just those three.
CurrencyType CurrencyOf(RewardType type) {
    if (type == RewardType::gold)
        return CurrencyType::Soft;
    return type == RewardType::Unit_Keys ? CurrencyType::Unit_Keys : CurrencyType::Hero_Keys;
}

template <class Kind, class Content>
RewardPtr ReadKind(const JsonValue& json, std::string_view key) {
    // Value-initialised, so an amount starts at 0 and an item at null before the member is read.
    Content content{};
    ReadMember(json, key, content);
    return std::make_shared<Kind>(std::move(content));
}

RewardPtr ReadReward(const JsonValue& json) {
    const JsonValue* type = json.Find("Type");
    // An entry with no Type is taken as none and ends in the default branch, as a fragment does.
    switch (type ? JsonAs<RewardType>(*type) : RewardType::none) {
    case RewardType::gold:
        return ReadKind<GoldReward, int>(json, "Value");
    case RewardType::Unit_Keys:
        return ReadKind<UnitKeysReward, int>(json, "Value");
    case RewardType::Hero_Keys:
        return ReadKind<HeroKeysReward, int>(json, "Value");
    case RewardType::inventory:
        return ReadKind<InventoryReward, InventoryItemPtr>(json, "Item");
    default:
        return nullptr;
    }
}

} // namespace

void ReadJson(const JsonValue& json, std::vector<RewardPtr>& rewards) {
    rewards.clear();
    ForEachItem(json, [&rewards](const JsonValue& entry) {
        if (RewardPtr reward = ReadReward(entry))
            rewards.push_back(std::move(reward));
    });
}

const IReward* RewardModel::GetRewardByType(RewardType type) const {
    // The projection dereferences each pointer, so no entry may be null. The first match wins.
    const auto found = std::ranges::find(rewards, type, &IReward::Type);
    return found == rewards.end() ? nullptr : found->get();
}

void RewardModel::Apply(UserData& user, RewardSource source) const {
    for (const RewardPtr& reward : rewards) {
        // Caught per reward, so that one that throws, such as a fragment with an unsupported
        // UnitType, does not keep the later ones from being applied.
        try {
            reward->Apply(user, source);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

void CurrencyReward::Apply(UserData& user, RewardSource source) const {
    user.UserCurrencyData.Add({CurrencyOf(_type), _value}, "", source);
}

std::string CurrencyReward::GetViewKey() const {
    return EnumName(_type);
}

std::string CurrencyReward::GetStataKey() const {
    // 25 gold gives "gold_25": the enum's own name, not the "Gold" of GoldReward's view key.
    return fmt::format("{}_{}", EnumName(_type), _value);
}

FragmentReward::FragmentReward(std::string unitId, int count, Ember::Rarity rarity, Ember::UnitType unitType)
    : UnitId(std::move(unitId)), UnitType(unitType), _count(count), _rarity(rarity) {}

void FragmentReward::Apply(UserData& user, RewardSource) const {
    // Checked before the collection is touched, so a throw leaves no new card behind.
    if (UnitType != UnitType::Unit && UnitType != UnitType::Hero)
        throw std::out_of_range("UnitType");
    UserCollectionData& collection = user.GameData.Collection;
    CardList& cards = UnitType == UnitType::Hero ? collection.Heroes : collection.Units;
    const auto owned = std::ranges::find(cards, UnitId, &UserCardData::UnitId);
    UserCardData& card =
        owned != cards.end()
            ? *owned
            : cards.emplace_back(UserCardData{.UnitId = UnitId, .Rarity = _rarity, .UnitType = UnitType});
    // Added before the event is raised, so listeners see the new count.
    card.ShardsCount += _count;
    collection.UnitAdded.Raise(card);
}

std::string FragmentReward::GetStataKey() const {
    return fmt::format("{}_{}_{}_{}", UnitId, EnumName(UnitType), EnumName(_rarity), _count);
}

} // namespace Ember
