#pragma once

#include "Engine/Scene/Component.h"

namespace Ember {

class Button;
class Image;
class IResourceManager;
struct IAbility;

/// The picture of one ability, in the battle's unit panel and on the home screen's cards.
class AbilityIcon : public Component {
public:
    struct Parts {
        Image& Icon;
        Node& Disabled;
        Button& Click;
    };

    AbilityIcon(Node& node, const Parts& parts);

    Event<const IAbility&> OnClick;

    /// The ability is one of the configuration's, which outlive every view.
    void Setup(IResourceManager& resources, const IAbility& ability, bool enabled);
    const IAbility* Model() const { return _model; }

private:
    Parts _parts;
    const IAbility* _model = nullptr;
};

/// Makes an icon under a node.
using AbilityIconTemplate = std::function<AbilityIcon&(Node& parent)>;

} // namespace Ember
