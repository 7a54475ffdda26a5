#pragma once

#include "Core/Resource/CachedResource.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Ember {

class IResourceManager;
class Image;
class LocaleController;
class TextLabel;

/// How a portrait sits in the round border of a character's bubble.
class TutorialBubbleCharacter : public Component {
public:
    using Component::Component;

    float FillAmount = 0.5f;
    int FillOrigin = 3;
    bool Clockwise = false;
};

/// A speech bubble with a character's portrait and name. No tutorial of the game shows one.
class BubblePresenter : public BaseUIController {
public:
    struct Parts {
        TextLabel& PresonageName;
        Node& Parent;
        TextLabel& Text;
        Node& Personage; // where the portrait goes
        Image& Border;
        CanvasGroup& RoundBorder;
        CanvasGroup& CharacterParent;
        CanvasGroup& BubbleParent;
        CanvasGroup& Bubble;
    };

    BubblePresenter(Node& node, Parts parts, IResourceManager& resources, const LocaleController& locale)
        : BaseUIController(node), _parts(parts), _resourceManager(resources), _localeController(locale) {}

    Task<> ShowBubble(Vec3 position, std::string text, std::string personageTerm, std::string portrait, bool centerText,
                      bool useAnchors, bool toLeft);
    Task<> HideBubble();
    Task<> Hide() override { return HideBubble(); }
    bool BubbleShown() const { return _bubbleShown; }

protected:
    void PrepareLinks() override;
    void OnDisable() override;

private:
    std::string Translate(const std::string& term) const;

    Parts _parts;
    IResourceManager& _resourceManager;
    const LocaleController& _localeController;
    std::string _seqId = "BubbleSeq";
    Handle<Node> _character;
    bool _bubbleShown = false;
    std::optional<CachedResource<NodeTemplate>> _characterResource;
};

} // namespace Ember
