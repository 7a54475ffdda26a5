/*
 * Holds what the shop sells: loot boxes, offers priced in gold and goods priced in real money. The
 * describe macros list the fields by name, so a new field must be added to its macro as well as to
 * its struct to be part of that description.
 */
#pragma once

#include "Core/Model/InventoryItems.h"
#include "Core/Rewards/RewardModel.h"
#include "Engine/Base/OrderedMap.h"

#include <string>
#include <vector>

// The tables of the daily shop.
namespace Ember {

/// Something with a price in gold.
struct IPurchasable {
    virtual ~IPurchasable() = default;
    virtual int GetPrice() const = 0;
};

/// One offer.
struct BankItemModel : IPurchasable {
    std::string NameKey;
    // Shared pointers to const items, so copies of an offer refer to the same items. Entries of
    // unknown type are left out on reading.
    std::vector<InventoryItemPtr> Items;
    int Price = 0;
    int MaxLots = 0; // how often one day's draw may hold it

    int GetPrice() const override { return Price; }
};
// The base list is empty because IPurchasable has no fields to describe.
BOOST_DESCRIBE_STRUCT(BankItemModel, (), (NameKey, Items, Price, MaxLots))

/// Goods priced in real money.
struct BankGoods {
    std::string Id;
    std::string PackId;
    std::string Currency;
    std::string Receipt;
    std::string SpriteName;
    std::string Title;
    // The member has the same name as its type, so the type needs its namespace in front to stay
    // distinct within the struct.
    Ember::RewardModel RewardModel;
    double Price = 0;
    int StatisticPrice = 0;
    bool BestPrice = false;
    bool PlayerChoice = false;
    int ColorCode = 0;

    // A price of 0, which is also the default, marks the goods as not for sale.
    bool IsAvailable() const { return Price != 0; }
};
BOOST_DESCRIBE_STRUCT(BankGoods, (),
                      (Id, PackId, Currency, Receipt, SpriteName, Title, RewardModel, Price, StatisticPrice, BestPrice,
                       PlayerChoice, ColorCode))

struct LootBoxModel {
    int Id = 0;
    std::string NameKey;
    std::string DescriptionKey;
    Ember::KeyItem KeyItem;
    Ember::Rarity Rarity{};
    OrderedMap<Ember::Rarity, float> RarityDropRate;
    OrderedMap<Ember::Rarity, int> RarityGuaranteedDrop;
};
BOOST_DESCRIBE_STRUCT(LootBoxModel, (),
                      (Id, NameKey, DescriptionKey, KeyItem, Rarity, RarityDropRate, RarityGuaranteedDrop))

struct BankModel {
    std::vector<LootBoxModel> LootBoxes;
    std::vector<BankItemModel> Items;
    std::vector<BankItemModel> FirstItems; // the offers of the very first day
    std::vector<BankGoods> Goods;

    const BankGoods* GetGoodsByPackId(std::string_view packId) const;
    const BankGoods* GetGoodsById(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(BankModel, (), (LootBoxes, Items, FirstItems, Goods))

} // namespace Ember
