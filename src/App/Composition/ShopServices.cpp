/*
 * Builds the services behind the shop, chest and collection windows and registers those windows.
 * The constructor needs game.Player to be set, and the builders need game.Shop to be set by the
 * time a window is made.
 */
#include "App/Composition/ShopServices.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "Core/Model/SystemModel.h"
#include "Templates/Meta/CollectionTemplates.h"
#include "Templates/Meta/ShopTemplates.h"

namespace Ember {

// Shop is given Chests and Collection is given Receipts, so the struct must declare them in that
// order. Chests also takes one value drawn from the game's random source at construction.
ShopServices::ShopServices(GameInstaller& game)
    : Receipts(game.Core.Configs.SystemModel().HeroReceiptsConfig),
      Chests({game.Core.Users, game.Player->Rewards, game.Core.Configs.SystemModel(), game.Core.Resources,
              game.View.Views, game.Statistics.Actions, game.Sound.Sound, game.Engine.Logger},
             game.Engine.Random.NextBits()),
      Shop({game.Core.Users, game.Core.Configs.SystemModel(), game.View.Views, Chests}),
      Collection(
          {game.Player->Deck, Receipts, game.Player->Collection, game.Core.Configs.SystemModel(), game.View.Views}) {}

// Shop goes before Chests, which it was given at construction. Destroying the struct does not call
// this, so the owner has to.
void ShopServices::Dispose() {
    Shop.Dispose();
    Chests.Dispose();
    Collection.Dispose();
}

void AddShopTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("ShopWindow",
                  [&game](Node& root) { root.Add<ShopWindow>(BuildShopWindow(root, game.View.Kit), game.Shop->Shop); });
    templates.Add("ChestWindow", [&game](Node& root) {
        root.Add<ChestWindow>(BuildChestWindow(root, game.View.Kit), game.Shop->Chests);
    });
    templates.Add("CollectionWindow", [&game](Node& root) {
        // These services go to the layout builder; the window component itself gets only the
        // collection service.
        const CollectionViewServices services{{game.Core.Configs.SystemModel(), game.Core.Resources, game.Player->Deck},
                                              game.Core.Resources};
        root.Add<CollectionWindow>(BuildCollectionWindow(root, game.View.Kit, services), game.Shop->Collection);
    });
}

} // namespace Ember
