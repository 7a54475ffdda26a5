#pragma once

#include "Core/View/AcceptPolicy.h"
#include "Core/View/Loader/LoaderPresenters.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Core/View/PageNotice.h"

namespace Ember {

class Kit;

/// The loader's screens, all switched off, for the window and its presenters to take.
struct LoaderLook {
    LoaderWindow::Parts Window;
    FirstTimeLoaderPresenter::Parts Start;
    BundlesLoaderPresenter::Parts Downloads;
    TDLoaderWindow& Battle;
    CrossSceneLoaderWindow& BetweenScenes;
};

LoaderLook BuildLoader(Node& root, const Kit& kit, const LocaleController& locale, Random& random);

AcceptPolicy::Parts BuildAcceptPolicy(Node& root, const Kit& kit);

PageNotice::Parts BuildPageNotice(Node& root, const Kit& kit);

} // namespace Ember
