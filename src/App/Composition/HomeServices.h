#pragma once

#include "Engine/Base/Lazy.h"
#include "Game/Meta/FieldMetaService.h"
#include "Game/Meta/INotifiableController.h"
#include "Game/Meta/IQuestsController.h"

#include <functional>
#include <string>

namespace Ember {

struct GameInstaller;

/// What the home screen's scene and panels share. The windows' services join through the lazy references; while
/// one is missing, its tab shows no badge and the scene has nothing of it to dispose.
struct HomeServices {
    FieldMetaService Field;

    Lazy<INotifiableController> CollectionTab;
    Lazy<INotifiableController> ShopTab;
    Lazy<BaseService> CollectionService;
    Lazy<BaseService> ShopService;
    Lazy<IQuestsController> Quests;
    /// The title of the player's rank, in the current language.
    std::function<std::string()> CurrentRank;
};

/// The home scene and the panels of its set.
void AddHomeTemplates(GameInstaller& game);

/// Points the home screen at the services of its windows, which exist once the player state is loaded.
void ConnectHomeServices(GameInstaller& game);

} // namespace Ember
