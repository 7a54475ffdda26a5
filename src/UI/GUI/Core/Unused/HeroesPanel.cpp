/*
 * Keeps a row of portrait buttons in step with a list of hero ids. ShowHeroes adds a button for
 * each new id that has a portrait, then removes those whose id has left the list. A press spawns
 * the hero and removes its button, and `_buttons` is the record of what is shown.
 */
#include "UI/GUI/Core/Unused/HeroesPanel.h"

#include "Core/Resource/IResourceManager.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Game/Gameplay/Deployment/HeroService.h"

#include <algorithm>

namespace Ember {

// The portrait is taken by value so that the coroutine holds its own copy while it waits for the
// picture.
Task<> HeroPanelButton::Load(IResourceManager* resources, UnitPortrait portrait) {
    _image.Tint = Color::Clear();
    _handle = co_await resources->LoadSpriteWithHandle(portrait.PortraitId);
    _image.Tint = Color::White();
    if (auto sprite = _handle.Result().As<Sprite>())
        _image.Picture = std::move(sprite);
    Keep(_button.Clicked.Subscribe([this, portrait] { OnClick.Raise(portrait); }));
}

HeroesPanel::HeroesPanel(Node& node, ButtonTemplate addButton, const UnitsPortraitsConfig& portraits,
                         IResourceManager& resources, HeroService& heroes)
    : BaseUIController(node),
      _addButton(std::move(addButton)),
      _portraits(portraits),
      _resources(resources),
      _heroes(heroes) {}

void HeroesPanel::ShowHeroes(const std::vector<std::string>& heroIds) {
    for (const std::string& id : heroIds) {
        const UnitPortrait* portrait = _portraits.Configs.Find(id);
        if (!portrait || _buttons.contains(id))
            continue;
        HeroPanelButton& button = _addButton();
        button.Init(_resources, *portrait);
        button.Keep(button.OnClick.Subscribe([this](const UnitPortrait& clicked) {
            _heroes.SpawnHero(clicked.Id);
            // Removal comes last because `clicked` belongs to the button that is being destroyed.
            Remove(clicked.Id);
        }));
        _buttons.emplace(id, button);
    }
    // The loop walks a copy, since Remove takes entries out of `_buttons` and would invalidate the
    // iterator.
    for (const auto& [id, button] : std::map(_buttons))
        if (std::ranges::find(heroIds, id) == heroIds.end())
            Remove(id);
}

void HeroesPanel::SetShow(bool isShown) {
    _canvasGroup->Alpha = isShown ? 1.0f : 0.0f;
    _canvasGroup->Interactable = isShown;
}

void HeroesPanel::Remove(const std::string& heroId) {
    // An unknown id yields an empty node handle, so removing a hero twice does nothing.
    if (const auto entry = _buttons.extract(heroId))
        entry.mapped()->GetNode().Destroy();
}

} // namespace Ember
