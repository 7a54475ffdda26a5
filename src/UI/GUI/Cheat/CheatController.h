#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Ember {

class Button;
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
