#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Ember {

class Button;
struct CardModel;
class CheatActions;
class DebugConsole;
class DebugOptionContainer;
class ISceneFlowManager;
class IViewManager;
class Node;
class Scheduler;
class TextLabel;
class VersionOrigin;
enum class Scene;
struct SystemModel;
class UserData;

/// The developer cheats on the console's options tab. The menu is made anew from the player state at every press of
/// the cheat button, so that options that need a level come and go with it.
class CheatController : public Component {
public:
    struct Parts {
        Button& CheatButton;
        Node& OldCheatPanel;
        TextLabel* DebugText = nullptr;
    };
    struct Services {
        CheatActions& Actions;
        DebugConsole& Console;
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        const SystemModel& Configs;
        Scheduler& Scheduler;
        const VersionOrigin& Version;
    };

    CheatController(Node& node, const Parts& parts, const Services& use);

    void PrepareCheats();
    void CloseDebugWindow();
    void ToggleAutoPlay(bool closeConsole);
    void SetDebugText(const std::string& text);

    // Of the older run mode; no control calls them.
    /// On the home screen adds to the soft currency, in a battle to the battle's money; saves and closes the console.
    void AddGold(int amount);
    /// Makes the card's record and closes the console: nothing holds the record.
    void AddCard(const std::string& cardId);
    void FullHeal() { CloseDebugWindow(); }
    void MaxHpAndDef() { CloseDebugWindow(); }
    void AddSkill(const CardModel& card);
    /// Queues the card on the level's list of cards to take away.
    void RemoveSkill(const CardModel& card);

    bool IsAutoPlay = false;

protected:
    void OnUpdate(float) override { TickAutoplay(); }

private:
    void AddSystemOptions(DebugOptionContainer& options);
    void AddResourceOptions(DebugOptionContainer& options);
    void AddProgressOptions(DebugOptionContainer& options);
    void AddSpawnOptions(DebugOptionContainer& options);
    void OnSceneShown(Scene scene);
    void TickAutoplay();

    Parts _parts;
    Services _use;
    std::shared_ptr<DebugOptionContainer> _cheatOptions;
    UserData* _state = nullptr;
    bool _isOnLevel = false;
    int _exp = 100;
    int _level = 1;
};

} // namespace Ember
