#pragma once

#include "Core/Model/UnitConfigs.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Assets/AssetHandle.h"

#include <map>

namespace Ember {

class Button;
class HeroService;
class Image;
class IResourceManager;

/// A hero's portrait as a button. It shows and works once the picture has loaded.
class HeroPanelButton : public Component {
public:
    HeroPanelButton(Node& node, Button& button, Image& image) : Component(node), _button(button), _image(image) {}

    Event<const UnitPortrait&> OnClick;

    void Init(IResourceManager& resources, UnitPortrait portrait) {
        Tasks().Run(Load(&resources, std::move(portrait)));
    }

protected:
    void OnDestroy() override { _handle.Release(); }

private:
    Task<> Load(IResourceManager* resources, UnitPortrait portrait);

    Button& _button;
    Image& _image;
    AssetHandle _handle;
};

/// A plain row of summon buttons, one for each hero that can be made.
class HeroesPanel : public BaseUIController {
public:
    using ButtonTemplate = std::function<HeroPanelButton&()>;

    HeroesPanel(Node& node, ButtonTemplate addButton, const UnitsPortraitsConfig& portraits,
                IResourceManager& resources, HeroService& heroes);

    /// Adds the buttons that are missing and removes those of other heroes.
    void ShowHeroes(const std::vector<std::string>& heroIds);
    void SetShow(bool isShown);

private:
    void Remove(const std::string& heroId);

    ButtonTemplate _addButton;
    const UnitsPortraitsConfig& _portraits;
    IResourceManager& _resources;
    HeroService& _heroes;
    std::map<std::string, Handle<HeroPanelButton>> _buttons;
};

} // namespace Ember
