#pragma once

#include "Templates/Theme.h"
#include "Templates/Widgets.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Ember {

class AssetSystem;
class ISoundManager;
class IVibrationController;
class LocaleController;
class TextInput;

/// Makes the widgets that every window and panel is built from. Each `Add` makes a last child of `parent` with the
/// given name. Widgets size their parts by their own height, so give them one. art/README.md lists the sprites.
///
///     const WindowWidget window = kit.AddWindow(root, {.TitleTerm = "Reward_title", .Size = {900, 700}});
///     kit.AddLabel(window.Content, "Hint", "TapToContinue_text", Theme::Body(), Placement::TopStrip(200));
///     Button& start = kit.AddButton(window.Content, "StartButton", {.Term = "Start_Button"},
///                                   Placement::Docked(Anchor::Bottom, {}, Theme::ButtonSize)).Click;
class Kit {
public:
    Kit(AssetSystem& assets, const LocaleController& locale, ISoundManager& sound, IVibrationController& vibration);

    /// For widgets made outside the kit that vibrate as its own do.
    IVibrationController& Vibration() const { return _vibration; }

    /// Throws for an unknown name; none for an empty one.
    std::shared_ptr<const Sprite> SpriteOf(std::string_view name) const;

    // Pictures

    /// Stretched, or sliced if the sprite has borders. Plain colour without a sprite.
    Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Placement& place = {},
                    Color tint = {}) const;
    /// Keeps its proportions.
    Image& AddIcon(Node& parent, std::string name, std::string_view sprite, const Placement& place = {}) const;
    /// Keeps presses from what lies behind it.
    Node& AddPanel(Node& parent, std::string name, std::string_view sprite, const Placement& place = {}) const;
    /// The opaque, patterned background of a full-screen window.
    Image& AddBackdrop(Node& parent, Color tint) const;
    /// Slowly turning rays, to stand behind a prize.
    Image& AddRays(Node& parent, std::string name, const Placement& place, Color tint = Theme::Highlight) const;
    /// A glowing frame around the parent.
    Image& AddHighlight(Node& parent, std::string name, Color tint = Theme::Highlight) const;

    // Texts

    /// A text that code fills.
    TextLabel& AddText(Node& parent, std::string name, const TextLook& look, const Placement& place = {},
                       std::string text = {}) const;
    /// A text that translates its term, also when the language changes. With an empty term, code fills it.
    TextLabel& AddLabel(Node& parent, std::string name, std::string term, const TextLook& look,
                        const Placement& place = {}) const;
    /// A title on a ribbon, best 150 high. The label is `name`, and its parent, the ribbon, `name` + "Ribbon".
    TextLabel& AddRibbon(Node& parent, std::string name, std::string term, const Placement& place,
                         std::string_view sprite = "ribbon_blue") const;
    TextInput& AddTextInput(Node& parent, std::string name, std::string placeholderTerm, const Placement& place) const;

    // Buttons. All but the dim click audibly.

    ButtonWidget AddButton(Node& parent, std::string name, const ButtonLook& look, const Placement& place) const;
    /// "CloseButton", on the parent's top right corner.
    Button& AddCloseButton(Node& parent) const;
    /// "Dim": darkens the screen and takes the taps on it.
    Button& AddDim(Node& parent, Color tint = Theme::Dim) const;
    /// 180 x 120.
    ToggleWidget AddToggle(Node& parent, std::string name, Vec2 anchor, Vec2 offset = {}) const;
    /// Makes any node tappable: a card, a tab, a bare icon.
    Button& MakeButton(Node& node) const;
    /// The same with a bounce. The node gets a group of its own, so that `Interactable` locks nothing else.
    AnimatedClickButton& MakeAnimatedButton(Node& node) const;

    // Composites

    /// A dim, and a parchment panel with a title ribbon in the middle of `root`. One taller than the shortest screen
    /// takes the height of the screen, less room for the ribbon.
    WindowWidget AddWindow(Node& root, const WindowLook& look) const;
    /// A price or a reward: the icon and the number side by side, centred.
    AmountWidget AddPrice(Node& parent, std::string name, std::string_view icon, const Placement& place) const;
    /// A balance: a dark pill with the icon over its left end. Best about 260 x 72.
    AmountWidget AddCounter(Node& parent, std::string name, std::string_view icon, const Placement& place) const;
    /// A well on parchment with an icon, and a caption over the value. Best about 390 x 110.
    AmountWidget AddStat(Node& parent, std::string name, std::string_view icon, std::string term,
                         const Placement& place) const;
    BarWidget AddBar(Node& parent, std::string name, const Placement& place, std::string_view fill = "bar_green") const;
    /// Square, or upright as `Theme::CardSize` is.
    CardWidget AddCard(Node& parent, std::string name, const Placement& place) const;
    /// The sign that a list holds more than it shows, hidden while it does not: a thin bar along its far edge and, on a
    /// vertical list, a shade of the colour behind it over each end with more beyond, the lower one with a bobbing
    /// arrow, so that a cut row reads as going on. On a list that scrolls on the page of a `panel`, placed `inside` it
    /// by those margins, the panel's frame is laid over the list and its shades, which stop at the page's rounded edge.
    void AddScrollSign(const ScrollWidget& list, Color behind, std::optional<Insets> insidePanel = {}) const;
    BadgeWidget AddBadge(Node& parent, std::string name, const Placement& place, std::string text = "!",
                         std::string_view sprite = "badge_red") const;

private:
    void AddButtonContent(ButtonWidget& button, const ButtonLook& look) const;

    AssetSystem& _assets;
    const LocaleController& _locale;
    ISoundManager& _sound;
    IVibrationController& _vibration;
};

} // namespace Ember
