#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

namespace Ember {

enum class InventoryItemType { None, Recipes, Keys, XpStone };
BOOST_DESCRIBE_ENUM(InventoryItemType, None, Recipes, Keys, XpStone)

enum class ReceiptType { Weapon = 1, Helmet, Armor, Ring, Gloves, Boots };
BOOST_DESCRIBE_ENUM(ReceiptType, Weapon, Helmet, Armor, Ring, Gloves, Boots)

enum class KeysType { Silver = 1, Gold };
BOOST_DESCRIBE_ENUM(KeysType, Silver, Gold)

/// Something that a shop offer or an inventory reward holds.
struct IInventoryItem {
    virtual ~IInventoryItem() = default;
    virtual InventoryItemType Type() const = 0;

    int Value = 0;
    Ember::Rarity Rarity{};
};
BOOST_DESCRIBE_STRUCT(IInventoryItem, (), (Value, Rarity))

struct RecipeItem final : IInventoryItem {
    InventoryItemType Type() const override { return InventoryItemType::Recipes; }

    Ember::ReceiptType ReceiptType{};
};
BOOST_DESCRIBE_STRUCT(RecipeItem, (IInventoryItem), (ReceiptType))

struct KeyItem final : IInventoryItem {
    InventoryItemType Type() const override { return InventoryItemType::Keys; }

    KeysType KeyType{};
};
BOOST_DESCRIBE_STRUCT(KeyItem, (IInventoryItem), (KeyType))

using InventoryItemPtr = std::shared_ptr<const IInventoryItem>;

/// The key "Type", in exactly that case, chooses the class. Without a known one the item is null, and left out of a
/// list.
void ReadJson(const JsonValue& json, InventoryItemPtr& item);
void ReadJson(const JsonValue& json, std::vector<InventoryItemPtr>& items);
JsonValue WriteJson(const InventoryItemPtr& item);

} // namespace Ember
