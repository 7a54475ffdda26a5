#pragma once

#include "Core/Utils/CoroutineHelper.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"

#include <string>

namespace Ember {

class IResourceManager;
class Node;
class ViewManager;
struct RewardModel;

/// Keeps at most one popup open, and closes it at a press anywhere else. Positions are screen pixels.
class PopupController : IGlobalUpdatable {
public:
    PopupController(IResourceManager& resources, CoroutineHelper& frames, ViewManager& views);
    PopupController(const PopupController&) = delete;
    PopupController& operator=(const PopupController&) = delete;
    ~PopupController() override;

    void ShowPopup(std::string title, std::string description, Vec2 position);
    void ShowRewardPopup(const RewardModel& bundle, Vec2 position);

private:
    void GlobalUpdate() override;
    Node& Open(std::string_view templateName, Vec2 position);

    IResourceManager& _resources;
    Handle<CoroutineHelper> _frames;
    ViewManager& _views;
    Handle<Node> _openPopup;
};

} // namespace Ember
