#pragma once

#include "Game/Gameplay/Deployment/ReceiptController.h"
#include "UI/GUI/Meta/ChestWindow.h"
#include "UI/GUI/Meta/Collection/CollectionWindowService.h"
#include "UI/GUI/Meta/ShopWindow.h"

namespace Ember {

struct GameInstaller;

/// The home screen's chests and cards: the services behind the shop, the chest and the collection windows.
struct ShopServices {
    explicit ShopServices(GameInstaller& game);

    /// Ends the windows' work with the home screen, and opens what was paid for and never opened.
    void Dispose();

    ReceiptController Receipts;
    ChestWindowService Chests;
    ShopWindowService Shop;
    CollectionWindowService Collection;
};

/// The shop, chest and collection windows.
void AddShopTemplates(GameInstaller& game);

} // namespace Ember
