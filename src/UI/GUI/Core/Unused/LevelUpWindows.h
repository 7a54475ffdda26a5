#pragma once

#include "Core/Model/Unused/RunModeModels.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {

class BaseCoreSceneBehaviour;
class CardView;
class ExpController;
class ISceneFlowManager;
class ISoundManager;
class IViewManager;
class Image;
class Slider;
class TextLabel;

/// The battle's experience, where a scene played for experience has it. Null in every other battle.
using ExpSource = std::function<ExpController*()>;

struct LevelUpWindowParams {
    /// Called when the window opens and on every refresh: the cards to offer, no more than the window has views.
    std::function<std::vector<CardModel>()> CardGenerator;
};

/// The durations of the level-up window's animations, in seconds, and the overshoots of its eases.
struct LevelUpTuning {
    float BackgroundFadeIn = 0.5f, RootSlideUp = 0.5f, RootSlideUpOvershoot = 0.5f;
    float SmallDigit1Fade = 0.3f, DigitFlip = 0.5f, DigitFly = 0.4f, DigitFlyOvershoot = 2.0f;
    float SkillsTitleScale = 0.4f, CardOvershoot = 0.8f, ExplosionFade = 1.0f;
    float ProgressBarScale = 1.0f, ProgressBarFill = 0.8f, ProgressBarRefill = 0.3f;
};

/// Without a generator it shows only the prepared state. Announces a new experience level: the old number flips into
/// the new one, the bar refills and the offered cards scale in. The player may take as many cards as
/// `TakeSkillsMaxCount` allows, and the window closes after the last.
class LevelUpWindow : public TypedUIController<LevelUpWindowParams> {
public:
    struct Digit {
        RectTransform& Root;
        TextLabel& Text;
    };
    struct Parts {
        RectTransform& Root; // the body that slides up
        std::vector<CardView*> CardViews;
        Image& Background;
        Node& Title;
        Digit SmallOld, SmallNew1, SmallNew2, BigOld, BigNew;
        CanvasGroup& SmallNew1Group;
        Node& Hero;
        Node& Sun;
        Node& ProgressBarContainer;
        CanvasGroup& ProgressBarContainerGroup;
        Slider& ProgressBar;
        CanvasGroup& ProgressBarGroup;
        Node& SkillsTitle;
        std::vector<Node*> Graphics;
        Image& Explosion;
        Button& Close;
        Button& Refresh;
        Node& ElixirSkillCounterPanel;
    };
    using Tuning = LevelUpTuning;
    struct Services {
        ISceneFlowManager& SceneFlow;
        IViewManager& Views;
        ISoundManager& Sound;
        ExpSource Exp;
    };

    /// The level announced last and the bar's fill where the next announcement starts, for the life of the game.
    struct Progress {
        int CurrentLevel = 0;
        float CurrentExpPbValue = 0.0f;
    };

    LevelUpWindow(Node& node, Parts parts, Services services, Progress& progress, Tuning tuning = {});

    Task<> Show() override;
    Task<> Hide() override;

    void OnCardViewClick(CardView& card);
    void UpdateSkillsClick();
    /// The bar alone fills to the present experience, and the window can be closed.
    void OnExpChanged();

    std::string GetCardsForStata() const;
    std::string GetTakenCardsForStata() const;
    std::string GetTakenCardsPowerForStata() const;

    const std::vector<CardView*>& CardViews() const { return _parts.CardViews; }
    const std::vector<CardModel>& Cards() const { return _cards; }
    const std::vector<CardModel>& TakenCards() const { return _takenCards; }
    const std::string& StatsCards() const { return _statsCards; }
    /// How many more cards the player may take; none unless someone allows it.
    int TakeSkillsMaxCount = 0;

protected:
    void OnCreated() override;

private:
    void Prepare();
    void OnNewLevel();
    void BuildLevelUpSequence();
    float TargetFill() const;
    void SafeResetMainSequence();
    void OnMainSequenceKilled();
    void ShowSkills();

    Parts _parts;
    Services _use;
    Progress& _progress;
    Tuning _tuning;
    BaseCoreSceneBehaviour* _sceneBehaviour = nullptr;
    ExpController* _expController = nullptr;
    std::function<std::vector<CardModel>()> _cardGenerator;
    std::vector<CardModel> _cards, _takenCards;
    std::string _statsCards;
    Sequence _mainSequence;
    Handle<Node> _sequenceHost;
    bool _allowKillSequence = false;
    bool _sequenceDone = false;
    double _sequenceStart = 0.0; // s of engine time
    float _sequenceTimeScale = 1.0f;
    Vec3 _rootInitialPosition{0.0f}, _rootInitialScale{1.0f};
    float _backgroundInitialAlpha = 1.0f;
    Vec2 _bigNewDigitInitialPosition{0.0f}, _bigNewDigitInitialSize{0.0f}, _smallNewDigitSize{0.0f};
};

/// Offers cards before a battle and closes on the first one picked.
class StartSkillWindow : public BaseUIController {
public:
    StartSkillWindow(Node& node, std::vector<CardView*> cardViews, ISceneFlowManager& sceneFlow, IViewManager& views,
                     ISoundManager& sound);

    Task<> Show() override;
    void OnCardViewClick(CardView& card);
    static std::string GetCardsForStata(const std::vector<CardModel>& cards);

    const std::vector<CardView*>& CardViews() const { return _cardViews; }

private:
    std::vector<CardView*> _cardViews;
    ISceneFlowManager& _sceneFlow;
    IViewManager& _views;
    ISoundManager& _sound;
    BaseCoreSceneBehaviour* _sceneBehaviour = nullptr;
    bool _clicked = false;
};

/// The cards of a level as a panel, which appears a moment after it is shown and goes when one is picked.
class CoreLevelUpPanel : public TypedUIController<std::vector<CardModel>> {
public:
    CoreLevelUpPanel(Node& node, std::vector<CardView*> cardViews, Node& rootObject, IViewManager& views);

    Task<> Show() override;
    void OnCardViewClick(CardView& card);

    const std::vector<CardModel>& Cards() const { return _cards; }

protected:
    void HandleArguments(const std::vector<CardModel>& cards) override;

private:
    std::vector<CardView*> _cardViews;
    Node& _rootObject;
    IViewManager& _views;
    std::vector<CardModel> _cards;
};

} // namespace Ember
