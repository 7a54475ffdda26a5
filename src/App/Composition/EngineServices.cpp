/*
 * Takes the environment apart into the lowest services, teaches the asset system its file kinds,
 * and updates it whenever the world raises Updated. Once the templates are registered,
 * PublishTemplates turns them into assets.
 */
#include "App/Composition/EngineServices.h"

#include "Core/Resource/ResourceGroup.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Font.h"

namespace Ember {
namespace {

using Path = std::filesystem::path;

std::shared_ptr<const Sprite> LoadSprite(const Path& file, const AssetLocation& location) {
    const std::vector<float>& border = location.Border;
    // A border counts only with exactly four numbers: {8, 8, 4, 4} becomes Vec4(8, 8, 4, 4), while
    // {8, 8} or an empty list gives a default Vec4.
    return std::make_shared<Sprite>(
        Sprite{location.Address, Texture::FromFile(file),
               border.size() == 4 ? Vec4(border[0], border[1], border[2], border[3]) : Vec4()});
}

void AddLoaders(AssetSystem& assets) {
    assets.AddLoader<Sprite>("sprite", LoadSprite);
    assets.AddLoader<Model>("model", [](const Path& file, const AssetLocation&) { return Model::FromFile(file); });
    assets.AddLoader<AudioClip>("sound",
                                [](const Path& file, const AssetLocation&) { return AudioClip::FromFile(file); });
    assets.AddLoader<Font>("font", [](const Path& file, const AssetLocation& location) {
        return std::make_shared<Font>(location.Address, file);
    });
}

} // namespace

// Settings and Folders are moved out of `environment` first, so later members read the fields, not
// the parameter. The subscription is declared last and thus ends before Assets is destroyed.
EngineServices::EngineServices(GameEnvironment environment)
    : Settings(std::move(environment.Content.Settings)),
      Folders(std::move(environment.Folders)),
      Platform(environment.Platform),
      Logger({.ShowTime = Settings.ShowTime, .ShowClasses = Settings.ShowClasses}),
      Version(Settings.Version, EMBER_DEBUG_BUILD),
      Preferences(Folders.PreferencesFile()),
      Random(environment.Seed),
      World(Scheduler),
      Assets(std::move(environment.Content.Catalog), environment.Content.Folder, Folders.PersistentData() / "packs"),
      _assetLoading(World.Updated.Subscribe([this](float) { Assets.Update(); })) {
    AddLoaders(Assets);
}

void EngineServices::PublishTemplates() {
    // A recipe without a group, such as the dice panel's, goes to `gui`. Templates registered
    // after this call are not listed.
    for (const auto& [name, recipe] : Templates.All()) {
        Assets.AddObject({name, std::make_shared<NodeTemplate>(recipe)},
                         recipe.Group.empty() ? EnumName(ResourceGroup::gui) : recipe.Group);
    }
}

} // namespace Ember
