#pragma once

#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "UI/GUI/Core/Unused/LevelUpWindows.h"
#include "UI/Unused/RunMode/CoreRewardsController.h"

#include <map>
#include <string_view>

namespace Ember {

class ISoundManager;
class LocaleControllerBase;
class StatView;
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
        UiParticles* ExpParticles = nullptr; // fly into the bar, which then shows the change
    };

    /// Without experience to show it logs, and shows a full bar.
    StatPanel(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, const LocaleControllerBase& locale,
              const ExpSource& exp);

    void ExpChanged(int level, std::int64_t exp, bool showParticles) override;
    void ExpChangedInner();
    void SetBattleState();
    void SetFieldState();
    // The panel shows experience only: the unit's health and stats reach it and change nothing.
    void UpdateHealthBar() const {}
    void ModifierChanged(std::string_view /*stat*/) const {}
    void DamageChanged(float /*value*/) const {}
    void MaxHealthChanged(float /*value*/) const {}
    void ProtectionChanged(float /*value*/) const {}
    void CurrentHealthChanged(float /*value*/) const {}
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
    bool _awaitsParticles = false;
};

/// A bubble of the stat changes of one event, each with its arrow, that unfolds with a jingle and folds away.
class StatsPopupView : public Component {
public:
    struct Parts {
        Node& Root; // with a canvas group
        StatView *Attack = nullptr, *Defence = nullptr, *Coins = nullptr, *Hp = nullptr, *Exp = nullptr;
        RectTransform* Bubble = nullptr;
    };

    StatsPopupView(Node& node, const Parts& parts, ISoundManager& sound, const LocaleControllerBase& locale);

    float IdleDelay = 0.4f;     // s, when the caller gives none
    float ScaleDuration = 0.3f; // s
    float ScreenPadding = 10.0f;

    /// Ends when the popup has folded away. The changes go by "Damage", "Hp", "MaxHp", "Protection", "Exp", "Gold".
    Task<> ShowAndHideAsync(std::map<std::string, float> stats, float delay);

private:
    Task<> Run(std::map<std::string, float> stats, float delay);
    void KeepBubbleOnScreen() const;

    Parts _parts;
    ISoundManager& _sound;
    const LocaleControllerBase& _locale;
    Vec2 _startPos{0.0f};
};

} // namespace Ember
