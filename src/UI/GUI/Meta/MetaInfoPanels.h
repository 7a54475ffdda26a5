#pragma once

#include "Core/View/BaseUIController.h"
#include "Engine/Base/Event.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <functional>
#include <memory>

// The small panels at the top of the home screen, which show the player state as it was when they were made.
namespace Ember {

class Image;
class IUserController;
class TextLabel;
class UserData;
struct Sprite;

/// The gold counter. It counts to each new balance.
class MetaValuePanel : public BaseUIController {
public:
    static constexpr float CountSeconds = 0.5f;

    MetaValuePanel(Node& node, TextLabel& value, UserData& state);

    void MetaValueChanged(std::int64_t oldValue, std::int64_t newValue);
    /// Writes the figure shown again, in the marks of the language now chosen.
    void TranslateTerms() override;

private:
    void ShowValue(std::int64_t value);

    TextLabel& _metaValueText;
    std::int64_t _shown = 0; // the figure that the text shows now
};

/// The player's rank and the power of the saved deployment.
class MetaPowerPanel : public BaseUIController {
public:
    struct Parts {
        TextLabel& Value;
        TextLabel& Rank;
    };

    /// `currentRank` gives the rank's title in the current language.
    MetaPowerPanel(Node& node, const Parts& parts, IUserController& users, std::function<std::string()> currentRank);

    void TranslateTerms() override;
    /// Shows the title again whenever the rank changes, while the panel stays up.
    void FollowRank(Event<>& rankChanged);

private:
    Parts _parts;
    std::function<std::string()> _currentRank;
    float _power = 0.0f;
};

/// The number of the next battle and the best wave reached.
class StageInfoView : public BaseUIController {
public:
    struct Parts {
        TextLabel& Title;
        TextLabel& BestResult;
        Image& StageIcon;
    };

    StageInfoView(Node& node, const Parts& parts, IUserController& users);

    void Init() {}
    void TranslateTerms() override;
    void SetTitle(std::string text);
    void SetBestResult(std::string text);
    void SetStageIcon(std::shared_ptr<const Sprite> sprite);

private:
    Parts _parts;
    IUserController& _users;
};

/// The player's portrait; all of it is in its template.
class MetaProfilePanel : public BaseUIController {
public:
    using BaseUIController::BaseUIController;
};

/// Lies behind the other panels, over the village, and keeps their texts legible.
class MetaBackground : public BaseUIController {
public:
    using BaseUIController::BaseUIController;

    void SetBackground(const NodeTemplate& background);
};

} // namespace Ember
