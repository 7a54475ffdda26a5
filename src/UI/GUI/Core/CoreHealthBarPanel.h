#pragma once

#include "Core/View/BaseUIController.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Gameplay/Presenters.h"

#include <unordered_map>

namespace Ember {

class IViewManager;
class Slider;
class TextLabel;
class VirtualCameraManager;

/// The bar above a hero.
class HealthBarV2 : public Component {
public:
    HealthBarV2(Node& node, Slider& fill) : Component(node), _fill(fill) {}

    /// Starts full.
    void Setup(float maxValue);
    void UpdateHp(float value);

private:
    Slider& _fill;
    float _maxValue = 0.0f;
};

/// The total health of both sides, and the heroes' bars. It is invisible until a wave starts.
class CoreHealthBarPanel : public BaseUIController {
public:
    struct Side {
        TextLabel& Hp;
        Slider& Fill;
        NodeTemplate HeroBar;
        int Shown = 0;
    };

    struct Parts {
        CanvasGroup& Content;
        Node& HeroBars;
        Side Ours;
        Side Enemy;
    };

    CoreHealthBarPanel(Node& node, Parts parts);

    void SetVisible(bool isVisible);
    /// A side's fill changes only together with its number.
    void UpdateHpValues(int ours, int enemy, float ourFill, float enemyFill);
    HealthBarV2& AddHeroBar(UnitTeam team);

private:
    Parts _parts;
};

/// Shows the health that the rules count, on whichever health panel is open.
class HealthBarsPresenter : public IHealthBars {
public:
    HealthBarsPresenter(IViewManager& views, const VirtualCameraManager& cameras) : _views(views), _cameras(cameras) {}

    void SetVisible(bool isVisible) override;
    void UpdateHpValues(int ours, int theirs, float ourFill, float theirFill) override;
    void AddHeroBar(const Unit& hero) override;
    void UpdateHeroBar(const Unit& hero) override;
    void PlaceHeroBar(const Unit& hero) override;
    void RemoveHeroBars() override;

private:
    CoreHealthBarPanel* Panel() const;
    HealthBarV2* BarOf(const Unit& hero) const;

    IViewManager& _views;
    const VirtualCameraManager& _cameras;
    std::unordered_map<const Unit*, Handle<HealthBarV2>> _heroBars;
};

} // namespace Ember
