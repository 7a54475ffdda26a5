#pragma once

#include "Core/Flow/SceneFlowManager.h"
#include "Core/Locale/FontDB.h"
#include "Core/Locale/LocaleController.h"
#include "Core/View/PageOpener.h"
#include "Core/View/PolicyPages.h"
#include "Core/View/ViewManager.h"
#include "Templates/Kit.h"

namespace Ember {

struct GameInstaller;

/// Languages, windows and the flow between the scenes.
struct ViewServices {
    /// Uses the services that the game makes before these.
    explicit ViewServices(GameInstaller& game);

    LocaleController Locale;
    FontDB Fonts;
    const Ember::Kit Kit;
    ViewManager Views;
    SceneFlowManager SceneFlow;
    /// Every page that a button opens, in the system's viewer.
    PageOpener Opener;
    /// The privacy policy and the terms of service, for the consent window and the settings.
    const PolicyPages Pages;
};

/// The loader, the consent window and the notice of a page that could not be opened.
void AddLoaderTemplates(GameInstaller& game);

} // namespace Ember
