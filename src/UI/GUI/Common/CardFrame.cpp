/*
 * Fills a card from two configuration tables, one keyed by the unit's id and the other by its
 * rarity. The lookups and the colour parsing all come before the first assignment, so a failure
 * there leaves the earlier card whole.
 */
#include "UI/GUI/Common/CardFrame.h"

#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Engine/Ui/Image.h"

namespace Ember {

bool CardFrame::Show(const std::string& unitId, const SystemModel& model, IResourceManager& resources) const {
    const IUnit* unit = model.FindUnitOrHero(unitId);
    if (!unit)
        ThrowMissingKey(unitId, "the units and heroes");
    const UnitPortrait& portrait = model.UnitsPortraitsConfig.Configs.At(unitId);
    // The key is the rarity as fmt prints it, so the table's row names must match that text.
    const UnitCardVisual& visual = model.UnitCardVisualsConfig.Configs.At(fmt::format("{}", unit->Rarity));
    const std::optional<Color> color = Color::Parse(visual.Color);
    if (!color)
        return false;

    Portrait.Picture = resources.GetSpriteByName(portrait.PortraitId, ResourceGroup::portraits);
    Background.Picture = resources.GetSpriteByName(visual.Bg, ResourceGroup::portraits);
    Rim.Tint = *color;
    return true;
}

} // namespace Ember
