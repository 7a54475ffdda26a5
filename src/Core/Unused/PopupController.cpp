/*
 * Opens popups from gui templates and closes them by watching the input on every global update.
 * Both show methods go through Open, which replaces the popup that is open, then fill the new one
 * and start its animation. The handle to the open popup is the only state shared between showing
 * and closing.
 */
#include "Core/Unused/PopupController.h"

#include "Core/Resource/IResourceManager.h"
#include "Core/Unused/Popups.h"
#include "Core/View/ViewManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiSystem.h"

namespace Ember {

PopupController::PopupController(IResourceManager& resources, CoroutineHelper& frames, ViewManager& views)
    : _resources(resources), _frames(frames), _views(views) {
    frames.AddToGlobalUpdate(*this);
}

PopupController::~PopupController() {
    // The handle is empty if the helper went first, and then there is nothing left to unregister
    // from.
    if (_frames)
        _frames->RemoveFromGlobalUpdate(*this);
}

void PopupController::ShowPopup(std::string title, std::string description, Vec2 position) {
    auto& popup = Open("Popup", position).Get<Popup>();
    popup.Init(std::move(title), std::move(description));
    popup.Show();
}

void PopupController::ShowRewardPopup(const RewardModel& bundle, Vec2 position) {
    // The template must carry a RewardPopup component on its root node, as "Popup" must carry a
    // Popup.
    auto& popup = Open("RewardPopup", position).Get<RewardPopup>();
    popup.Init(bundle);
    popup.Show();
}

void PopupController::GlobalUpdate() {
    if (!_openPopup)
        return;
    World& world = _openPopup->GetWorld();
    const Input& input = world.System<Input>();
    if (!input.WasFingerPressed())
        return;
    const Node* hit = world.System<UiSystem>().HitTest(input.PointerPosition());
    // A press that hits no node counts as outside too. A press on a child of the popup leaves it
    // open.
    if (!hit || !hit->IsWithin(*_openPopup))
        _openPopup->Destroy();
}

Node& PopupController::Open(std::string_view templateName, Vec2 position) {
    const auto sample = _resources.GetPrefabByName(templateName, ResourceGroup::gui);
    if (!sample)
        ThrowMissingKey(templateName, "the templates");
    // The old popup is destroyed only after the new one exists, so a missing template throws while
    // the old one is still open.
    Node& popup = _views.Instantiate(*sample, position);
    if (_openPopup)
        _openPopup->Destroy();
    _openPopup = popup;
    return popup;
}

} // namespace Ember
