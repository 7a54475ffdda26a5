#pragma once

#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

namespace Ember {

class CanvasGroup;
class TextLabel;

/// The gold that a fallen enemy brings: it rises and fades, whatever the battle's speed.
class EnemyDrop : public Component {
public:
    struct Parts {
        CanvasGroup& Gold;
        TextLabel& GoldText;
    };

    EnemyDrop(Node& node, const Parts& parts);

    /// When its animation has ended; at once for an amount that is not worth showing.
    Event<EnemyDrop&> OnHide;

    void Show(int gold);

private:
    Parts _parts;
    float _goldStartY;
    float _textStartY;
};

/// Shows a popup over every killed enemy. Popups are made up front and reused.
class DropViewService : public BaseService {
public:
    static constexpr int PoolSize = 30;

    explicit DropViewService(LevelData& level) : _level(level) {}

    /// `canvas` is in the world.
    void Init(Node& canvas, NodeTemplate popup);
    /// The popups go with the scene.
    void Dispose() override;

private:
    void AddPopup();
    void UnitKilled(const Unit& unit);

    LevelData& _level;
    Handle<Node> _canvas;
    NodeTemplate _popup;
    std::vector<Handle<EnemyDrop>> _pool;
};

} // namespace Ember
