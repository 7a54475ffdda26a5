#pragma once

#include "Core/User/UserRecords.h"
#include "Core/View/BaseUIController.h"

#include <functional>

namespace Ember {

class Button;
class CanvasGroup;
class Image;
class ISoundManager;
class IViewManager;
class RectTransform;
class SignalBus;
class TextLabel;

/// What the unlock window announces: a tab, or another feature.
struct OpenIconItem {
    MetaTabs MetaTab = MetaTabs::None;
    Ember::OpenMetaFunction OpenMetaFunction = Ember::OpenMetaFunction::None;
};

/// Breaks a feature's icon out of a padlock, and on closing flies it to its place on the home screen and unlocks it.
class OpenIconWindow final : public TypedUIController<OpenIconItem> {
public:
    struct Parts {
        CanvasGroup& TitleObject;
        Node& BlockingBackground;
        CanvasGroup& UpgradesCanvasGroup; // the icon of a tab
        CanvasGroup& QuestsCanvasGroup;
        CanvasGroup& ButtonCanvas;
        Image& Lock;
        Node& Vfx;
        TextLabel& OpenText;
        Button& Button;
    };
    struct Services {
        IViewManager& Views;
        ISoundManager& Sound;
        SignalBus& Signals;
    };

    OpenIconWindow(Node& node, Parts parts, Services services);

    bool IsOpeningTab() const { return Argument.MetaTab != MetaTabs::None; }
    /// Null when the argument names nothing to unlock.
    CanvasGroup* TargetGroup() const;

    Task<> Show() override;
    void TranslateTerms() override;
    void CloseClick();
    bool CanClose() const { return _canClose; }

protected:
    void MakeShowAnimation(const Sequence& sequence) override;
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    void PrepareTab();
    void PrepareQuests();

    Parts _parts;
    Services _services;
    bool _canClose = false;
    std::function<void()> _callback;
    Handle<RectTransform> _iconTransform;
};

} // namespace Ember
