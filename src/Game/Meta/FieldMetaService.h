#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Scene/Component.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <vector>

namespace Ember {

class UnitView;
class ViewAnimator;

/// The units that stand about in the home scene.
class MetaIdleScene : public Component {
public:
    MetaIdleScene(Node& node, std::vector<Handle<UnitView>> units) : Component(node), _units(std::move(units)) {}

    const std::vector<Handle<UnitView>>& Units() const { return _units; }

private:
    std::vector<Handle<UnitView>> _units;
};

/// Sets the home scene's units idling, for as long as one visit of the home screen lasts.
class FieldMetaService : public BaseService {
public:
    /// Starts afresh on each visit.
    void Init(const MetaIdleScene& idleScene);
    void Dispose() override;

    std::size_t AnimatorCount() const { return _unitAnimators.size(); }

private:
    std::vector<Handle<ViewAnimator>> _unitAnimators;
};

} // namespace Ember
