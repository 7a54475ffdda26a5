/*
 * Converts shop and reward items between JSON and their classes, with "Type" deciding which class
 * is built. Writing takes that key from the virtual Type(), so a written recipe or key reads back
 * as the same class.
 */
#include "Core/Model/InventoryItems.h"

#include "Engine/Base/Names.h"
#include "Engine/Data/Json.h"

namespace Ember {

void ReadJson(const JsonValue& json, InventoryItemPtr& item) {
    // Null JSON is tested before the key is looked up, and ends as a null item like a missing
    // "Type" does. XpStone is a known name but has no class, so it gives null too.
    const JsonValue* key = json.IsNull() ? nullptr : json.Find("Type");
    const InventoryItemType type = key ? JsonAs<InventoryItemType>(*key) : InventoryItemType::None;
    if (type == InventoryItemType::Recipes)
        item = ReadShared<RecipeItem>(json);
    else if (type == InventoryItemType::Keys)
        item = ReadShared<KeyItem>(json);
    else
        item = nullptr;
}

void ReadJson(const JsonValue& json, std::vector<InventoryItemPtr>& items) {
    // Clearing first means that null JSON empties the list instead of keeping its old items.
    items.clear();
    if (json.IsNull())
        return;
    ForEachItem(json, [&items](const JsonValue& entry) {
        if (auto item = JsonAs<InventoryItemPtr>(entry))
            items.push_back(std::move(item));
    });
}

JsonValue WriteJson(const InventoryItemPtr& item) {
    if (!item)
        return nullptr;
    JsonValue object = JsonValue::Object{
        {"Type", EnumName(item->Type())}, {"Value", item->Value}, {"Rarity", WriteJson(item->Rarity)}};
    if (const auto* recipe = dynamic_cast<const RecipeItem*>(item.get()))
        object.Set("ReceiptType", WriteJson(recipe->ReceiptType));
    else if (const auto* key = dynamic_cast<const KeyItem*>(item.get()))
        object.Set("KeyType", WriteJson(key->KeyType));
    return object;
}

} // namespace Ember
