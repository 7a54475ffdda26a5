/*
 * Connects the collection window's life cycle to its service and switches its popups by turning
 * nodes on and off. The service is initialised after the window is shown and disposed after it is
 * hidden. The helpers keep at most one small popup and one large popup active.
 */
#include "UI/GUI/Meta/Collection/CollectionWindow.h"

#include "UI/GUI/Meta/Collection/CollectionWindowService.h"

namespace Ember {

CollectionWindow::CollectionWindow(Node& node, Parts parts, CollectionWindowService& service)
    : BaseUIController(node), _parts(std::move(parts)), _service(service) {}

Task<> CollectionWindow::Show() {
    co_await BaseUIController::Show();
    // A window hidden while it came in has been disposed already.
    if (!HideInProcess)
        _service.Init(*this);
}

// Disposal waits for the base hide to finish, so the service stays in place until then.
Task<> CollectionWindow::Hide() {
    co_await BaseUIController::Hide();
    _service.Dispose();
}

void CollectionWindow::TranslateTerms() {
    BaseUIController::TranslateTerms();
    _service.TranslateTerms(*this);
}

void CollectionWindow::ShowDeckMiniPopup() {
    _parts.DeckMiniPopup.GetNode().SetActive(true);
    _parts.CollectionMiniPopup.GetNode().SetActive(false);
}

void CollectionWindow::ShowCollectionMiniPopup() {
    _parts.DeckMiniPopup.GetNode().SetActive(false);
    _parts.CollectionMiniPopup.GetNode().SetActive(true);
}

void CollectionWindow::HideMiniPopups() {
    _parts.DeckMiniPopup.GetNode().SetActive(false);
    _parts.CollectionMiniPopup.GetNode().SetActive(false);
}

// False closes both large popups whatever the type; true opens the one for the type and closes the
// other.
void CollectionWindow::SetActiveBigPopup(UnitType type, bool value) {
    _parts.BigPopup.GetNode().SetActive(value && type == UnitType::Unit);
    _parts.BigPopupHero.GetNode().SetActive(value && type == UnitType::Hero);
}

void CollectionWindow::SetActiveDeckBlockers(bool value) {
    for (Node* blocker : _parts.DeckBlockers)
        blocker->SetActive(value);
}

} // namespace Ember
