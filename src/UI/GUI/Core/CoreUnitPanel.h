#pragma once

#include "Core/View/BaseUIController.h"
#include "UI/GUI/Common/AbilityIcon.h"
#include "UI/GUI/Common/CardFrame.h"

namespace Ember {

class LevelData;
class TextLabel;
struct DeploymentGroup;
struct IUnit;

/// The portrait of the unit panel, with the card's level and rarity.
struct CoreUnitCard {
    CardFrame Frame;
    TextLabel& LevelText;
    TextLabel& RarityText;
};

/// Describes the group that the player has tapped. Any press outside its node's rectangle hides it.
class CoreUnitPanel : public BaseUIController {
public:
    struct Parts {
        CoreUnitCard Card;
        TextLabel &Name, &Description;
        TextLabel &Health, &Damage, &Defense, &AttackSpeed, &Speed, &AttackRange;
        Node& Abilities;
        AbilityIconTemplate MakeAbilityIcon;
        Button& Close;
    };

    CoreUnitPanel(Node& node, Parts parts, const SystemModel& model, IResourceManager& resources,
                  const LevelData& level);

    /// Fills the panel and shows it. Throws when the configuration lacks one of the group's rows.
    void Setup(const DeploymentGroup& group);
    /// The panel stays open either way.
    void SetShow(bool isShown);
    bool IsActive() const { return _isActive; }

protected:
    void OnCreated() override;

private:
    void SetupUnitCard(const DeploymentGroup& group, const IUnit& unit);
    void SetupStats(const DeploymentGroup& group, const IUnit& unit);
    void SetupAbilities(const DeploymentGroup& group);

    Parts _parts;
    const SystemModel& _model;
    IResourceManager& _resources;
    const LevelData& _level;
    bool _isActive = false;
};

} // namespace Ember
