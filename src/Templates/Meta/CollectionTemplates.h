#pragma once

#include "UI/GUI/Meta/Collection/CollectionWindow.h"

namespace Ember {

class Kit;

/// What the window's lists and popups need from outside.
struct CollectionViewServices {
    AbstractCardsView::Services Cards;
    IResourceManager& Resources;
};

/// The deck stays at the top, where it can be tapped while the popups below are open.
CollectionWindow::Parts BuildCollectionWindow(Node& root, const Kit& kit, const CollectionViewServices& services);

} // namespace Ember
