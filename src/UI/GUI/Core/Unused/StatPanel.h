#pragma once

#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "UI/GUI/Core/Unused/LevelUpWindows.h"
#include "UI/Unused/RunMode/CoreRewardsController.h"

namespace Ember {

class LocaleControllerBase;
class ParticleEmitter;
class Slider;
class TextLabel;
class UiParticles;

/// The battle's experience level and its bar, which fills, and pulses on a level-up.
class StatPanel : public BaseUIController, public IExpDisplay, public ITutorialWindowTarget {
public:
    struct Parts {
        TextLabel& LevelText;
        Slider& ExpSlider;
        RectTransform& Body;
        UiParticles* ExpParticles = nullptr;
    };

    /// Without experience to show it logs, and shows a full bar.
    StatPanel(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, const LocaleControllerBase& locale,
              const ExpSource& exp);

    void ExpChanged(int level, std::int64_t exp, bool showParticles) override;
    void ExpChangedInner();
    void SetBattleState();
    void SetFieldState();
    Node* GetTutorialElement(std::string_view) override { return &GetNode(); }

protected:
    void OnCreated() override;

private:
    void WriteLevel() const;
    float Fill(std::int64_t exp) const;

    Parts _parts;
    LevelState* _state = nullptr;
    ExpController* _expController = nullptr;
    std::string _lvlLocale;
    Vec2 _fieldPosition{0.0f}, _battlePosition{0.0f};
    int _currentLevel = 0, _level = 0, _oldLevel = 0;
    std::int64_t _xp = 0, _oldExp = 0;
};

} // namespace Ember
