/*
 * Turns model names into units, heroes and projectiles. The template functions build no nodes
 * themselves: they fill dictionaries with functions that run later on a node, so the AssetSystem
 * that these hold by reference must outlive the dictionaries. A character's name serves as the key
 * of its template and as the name of its model, and BuildCharacter derives from it whether the
 * figure is a hero.
 */
#include "Templates/Scenes/CharacterTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Templates/Theme.h"

namespace Ember {
namespace {

constexpr std::array UnitNames{"swordsman",   "shieldbearer", "bomber",     "assassin", "archer",     "slinger",
                               "crossbowman", "cannoneer",    "apprentice", "healer",   "frostwitch", "stormcaller"};
constexpr std::array HeroNames{"warden", "berserker", "ranger", "archmage", "druid", "treant"};
constexpr std::string_view SpinningHero = "berserker";

// Larger than the room that they take in the fight, so that they read on a phone.
constexpr float UnitScale = 1.12f;
constexpr float HeroScale = 1.15f;
constexpr float ProjectileScale = 1.35f;

const std::map<ProjectileType, std::string_view> ProjectileModels{
    {ProjectileType::Bullet, "crossbow_bolt"}, {ProjectileType::SquirrelArrow, "great_arrow"},
    {ProjectileType::Stone, "stone"},          {ProjectileType::Cannonball, "cannonball"},
    {ProjectileType::Fireball, "fireball"},    {ProjectileType::ClericBall, "holy_orb"},
    {ProjectileType::IceIce, "ice_shard"},     {ProjectileType::StormMagicBall, "storm_orb"},
    {ProjectileType::MagicBall, "arcane_orb"}, {ProjectileType::Mage, "leaf_orb"},
};

UnitTemplates::Sides SidesOf(std::span<const char* const> names, AssetSystem& assets) {
    UnitTemplates::Sides sides;
    for (const std::string name : names) {
        for (const UnitTeam team : {UnitTeam::Player, UnitTeam::Enemy}) {
            // Name and team are copied because the loop variables are gone by the time Build runs.
            const auto build = [name, team, &assets](Node& root) { BuildCharacter(root, name, team, assets); };
            (team == UnitTeam::Player ? sides.Player : sides.Enemy).Set(name, {.Name = name, .Build = build});
        }
    }
    return sides;
}

} // namespace

// The root carries the view and its animator, while the model sits on a child, so the opening
// scale tween leaves the root's own scale alone.
UnitView& BuildCharacter(Node& root, const std::string& name, UnitTeam team, AssetSystem& assets) {
    const bool isHero = std::ranges::find(HeroNames, name) != HeroNames.end();
    Node& figure = root.AddChild("Figure");
    // A hero grows from 1.15 * 0.4 = 0.46 to 1.15, and the OutBack ease overshoots before it
    // settles.
    const float scale = isHero ? HeroScale : UnitScale;
    TweenScale(figure, scale, 0.3f).From(Vec3(scale * 0.4f)).SetEase(Ease::OutBack);

    auto& body = figure.Add<ModelRenderer>(assets.Get<Model>(name),
                                           Appearance{.Team = team == UnitTeam::Player ? Theme::Player : Theme::Enemy});
    body.ShadowRadius = isHero ? 1.2f : 0.66f;
    return root.Add<UnitView>(
        UnitView::Parts{body, root.Add<ViewAnimator>(figure.Add<Animator>(body), name == SpinningHero)});
}

UnitTemplates CharacterTemplates(AssetSystem& assets) {
    return {SidesOf(UnitNames, assets), SidesOf(HeroNames, assets)};
}

ProjectilesDictionary ProjectileTemplates(AssetSystem& assets) {
    ProjectilesDictionary templates;
    for (const ProjectileType type : EnumValues<ProjectileType>()) {
        const auto own = ProjectileModels.find(type);
        // A type with no entry in ProjectileModels flies as an arrow. The view can be copied into
        // Build below because it points at string literals, which last as long as the program.
        const std::string_view model = own != ProjectileModels.end() ? own->second : "arrow";
        templates.Set(type, {.Name = EnumName(type), .Build = [model, &assets](Node& root) {
                                 root.SetLocalScale(ProjectileScale);
                                 root.Add<ModelRenderer>(assets.Get<Model>(model));
                                 root.Add<ProjectileView>();
                             }});
    }
    return templates;
}

} // namespace Ember
