/*
 * Builds UI widgets as subtrees of nodes. `AddImage` and `AddText` each make one child node, and
 * the larger methods are composed from them, down to whole windows and the signs around a
 * scrolling list. Sizes flow from outside in: a method places its root first, reads back the
 * resulting height or width, and derives font sizes, insets and border scales from it. That
 * happens once, while building, so a widget resized later keeps its old proportions. Children are
 * added back to front, which makes the order of calls part of the look. The kit holds no state
 * beyond references to the services it passes on.
 */
#include "Templates/Kit.h"

#include "Core/Locale/Localize.h"
#include "Core/Sound/SoundButton.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/ScrollIndicator.h"
#include "Engine/Ui/TextInput.h"

#include <array>

namespace Ember {

namespace {

/// Reaches past the safe area, under a notch or a system bar.
Placement WholeScreen() {
    // A negative inset moves an edge outward, here by 200.
    return Placement::Fill(Insets::Sides(0, -200));
}

constexpr float LabelMargin = 0.4f; // ems of a button's label, on either side of it

// The node must already hang in its parent with its placement set, since the callers derive font
// sizes and insets from this number at once.
float HeightOf(Node& node) {
    return RectOf(node).Size().y;
}

// The table is indexed by the enumerator's value, so its order must follow `ButtonColor`. A value
// past the last name makes `at` throw std::out_of_range.
const char* SpriteName(ButtonColor color) {
    constexpr std::array Names{"button_green", "button_yellow", "button_red",
                               "button_blue",  "button_purple", "button_grey"};
    return Names.at(static_cast<std::size_t>(color));
}

} // namespace

// All four are kept as references and must outlive the kit.
Kit::Kit(AssetSystem& assets, const LocaleController& locale, ISoundManager& sound, IVibrationController& vibration)
    : _assets(assets), _locale(locale), _sound(sound), _vibration(vibration) {}

// The empty name never reaches the asset system. `AddDim` relies on this for its plain colour.
std::shared_ptr<const Sprite> Kit::SpriteOf(std::string_view name) const {
    return name.empty() ? nullptr : _assets.Get<Sprite>(name);
}

Image& Kit::AddImage(Node& parent, std::string name, std::string_view sprite, const Placement& place,
                     Color tint) const {
    return AddRect(parent, std::move(name), place).Add<Image>(SpriteOf(sprite), tint);
}

Image& Kit::AddIcon(Node& parent, std::string name, std::string_view sprite, const Placement& place) const {
    Image& icon = AddImage(parent, std::move(name), sprite, place);
    icon.PreserveAspect = true;
    return icon;
}

Node& Kit::AddPanel(Node& parent, std::string name, std::string_view sprite, const Placement& place) const {
    Image& panel = AddImage(parent, std::move(name), sprite, place);
    panel.BlocksPointers = true;
    return panel.GetNode();
}

Image& Kit::AddBackdrop(Node& parent, Color tint) const {
    Image& backdrop = AddImage(parent, "Backdrop", "backdrop", WholeScreen(), tint);
    // Without this, presses would go through to whatever the backdrop covers.
    backdrop.BlocksPointers = true;
    return backdrop;
}

Image& Kit::AddRays(Node& parent, std::string name, const Placement& place, Color tint) const {
    Image& rays = AddImage(parent, std::move(name), "fx_rays", place, tint);
    // A full turn ends where it began, and linear easing keeps the speed even, so the endless loop
    // shows no seam.
    TweenSpin(rays.GetNode(), {0, 0, -360}, 26).SetEase(Ease::Linear).SetLoops(LoopForever);
    return rays;
}

Image& Kit::AddHighlight(Node& parent, std::string name, Color tint) const {
    // The negative inset pushes each edge 24 outward: around a parent of 200 x 300 the frame
    // measures 248 x 348.
    return AddImage(parent, std::move(name), "highlight", Placement::Fill(Insets::All(-24)), tint);
}

TextLabel& Kit::AddText(Node& parent, std::string name, const TextLook& look, const Placement& place,
                        std::string text) const {
    return AddRect(parent, std::move(name), place).Add<TextLabel>(std::move(text), look.Style, look.Tint);
}

TextLabel& Kit::AddLabel(Node& parent, std::string name, std::string term, const TextLook& look,
                         const Placement& place) const {
    TextLabel& label = AddText(parent, std::move(name), look, place);
    // Without a term no `Localize` is attached, so nothing replaces the text that code sets later.
    // `AddButtonContent` counts on this for buttons that have no term.
    if (!term.empty())
        label.GetNode().Add<Localize>(_locale, std::move(term));
    return label;
}

TextLabel& Kit::AddRibbon(Node& parent, std::string name, std::string term, const Placement& place,
                          std::string_view sprite) const {
    // `name` is copied here because it is still needed for the label, which takes it by move
    // below.
    Image& ribbon = AddImage(parent, name + "Ribbon", sprite, place);
    // Borders, text and insets share one scale, the ribbon's height over its sprite's. A ribbon
    // half as high as its sprite gets 0.5, hence text of size 31 and side insets of 45. The
    // picture is dereferenced, so `sprite` must not be empty.
    const float scale = ribbon.BorderScale = HeightOf(ribbon.GetNode()) / ribbon.Picture->Size().y;
    return AddLabel(ribbon.GetNode(), std::move(name), std::move(term), Theme::Title().Sized(62 * scale),
                    Placement::Fill({90 * scale, 42 * scale, 90 * scale, 8 * scale}));
}

TextInput& Kit::AddTextInput(Node& parent, std::string name, std::string placeholderTerm,
                             const Placement& place) const {
    Node& field = AddPanel(parent, std::move(name), "inset", place);
    const Placement inside = Placement::Fill(Insets::All(28));
    TextLook look = Theme::Body().Left().Top();
    // What a player types is shown as it stands, and not read as markup. Placeholder and text
    // share this look and the same rectangle, so typing starts where the placeholder stood.
    look.Style.Markup = false;
    TextLabel& placeholder =
        AddLabel(field, "Placeholder", std::move(placeholderTerm), look.Tinted(Theme::Wood.WithAlpha(0.7f)), inside);
    return field.Add<TextInput>(AddText(field, "Text", look, inside), &placeholder.GetNode());
}

ButtonWidget Kit::AddButton(Node& parent, std::string name, const ButtonLook& look, const Placement& place) const {
    Image& face = AddImage(parent, std::move(name), SpriteName(look.Tone), place);
    Node& root = face.GetNode();
    // `MakeAnimatedButton` already puts a `Button` on the node, so `Click` is taken from it, and
    // `MakeButton` runs only for a button without animation.
    AnimatedClickButton* animated = look.Animated ? &MakeAnimatedButton(root) : nullptr;
    ButtonWidget button{.Root = root,
                        .Click = animated ? *animated->GetButton() : MakeButton(root),
                        .Face = face,
                        .Animated = animated};
    AddButtonContent(button, look);
    return button;
}

// Lays out icon, price and label in that order, since each takes its room out of `beside` and the
// label gets what is left. Pointers in `button` are set only for the parts that are made.
void Kit::AddButtonContent(ButtonWidget& button, const ButtonLook& look) const {
    const float height = HeightOf(button.Root);
    // The cap keeps the rim from growing coarse on high buttons. At a height of 160, 160 / 130 =
    // 1.23 is cut to 1.2.
    const float scale = button.Face.BorderScale = std::min(height / 130, 1.2f);
    // Insets run left, bottom, right, top. The larger one at the bottom lifts the content: at a
    // scale of 1.2 they are 28.8 below and 12 above, which leaves a button 160 high with a `room`
    // of 119.2.
    Node& top = AddRect(button.Root, "Top", Placement::Fill({20 * scale, 24 * scale, 20 * scale, 10 * scale}));
    const float room = HeightOf(top);
    const bool hasTerm = !look.Term.empty(), hasPrice = !look.PriceIcon.empty();

    Insets beside;
    if (!look.Icon.empty()) {
        const Vec2 size(std::min(room * 0.94f, 130.0f));
        // An icon alone stands in the middle; one with company moves left to make way.
        const Vec2 anchor = hasTerm || hasPrice ? Anchor::Left : Anchor::Center;
        button.Icon = &AddIcon(top, "Icon", look.Icon, Placement::Docked(anchor, {}, size));
        // This is set for a centred icon too, but does no harm there, as neither price nor label
        // follows.
        beside.Left = size.x;
    }
    if (hasPrice) {
        // With a term the price takes the lower part and the label the upper. For a `room` of 100
        // the price is 54 high, and the label starts at 52 with text of size 34. Without a term
        // the price has the middle 72.
        const Placement place = hasTerm ? Placement::BottomStrip(room * 0.54f, beside)
                                        : Placement::Fill({beside.Left, room * 0.14f, 0, room * 0.14f});
        button.Price = &AddPrice(top, "Price", look.PriceIcon, place).Value;
        beside.Bottom = room * 0.52f;
    }
    // A button with no term, price or icon still gets an empty label for code to fill. One with
    // only an icon or a price gets none, and its `Label` must not be used.
    if (hasTerm || (!hasPrice && !button.Icon)) {
        const float size = std::min(hasPrice ? room * 0.34f : room * 0.48f, 80.0f);
        const TextLook label =
            look.Wrapped ? Theme::Heading().Sized(size).WrappedAtWords() : Theme::Heading().Sized(size);
        // However long the text, it keeps clear of the face's rim; an icon on the left holds it off that side.
        if (!button.Icon)
            beside.Left += LabelMargin * size;
        // The right side needs the margin with or without an icon, since the icon stands on the
        // left.
        beside.Right += LabelMargin * size;
        button.Label = &AddLabel(top, "Label", look.Term, label, Placement::Fill(beside));
    }
}

Button& Kit::AddCloseButton(Node& parent) const {
    // With neither term nor price, the cross is centred and no label is made.
    return AddButton(parent, "CloseButton", {.Tone = ButtonColor::Red, .Icon = "icon_close"},
                     Placement::At(Anchor::TopRight, {-36, -30}, Vec2(Theme::TouchSize)))
        .Click;
}

Button& Kit::AddDim(Node& parent, Color tint) const {
    // The button is added directly and not through `MakeButton`, which would give it a click
    // sound.
    Button& dim = AddImage(parent, "Dim", "", WholeScreen(), tint).GetNode().Add<Button>();
    // At any smaller scale a press would draw the edges inward and bare the screen behind them.
    dim.PressedScale = 1;
    // Disabling the dim must not change its tint.
    dim.GreyWhenDisabled = false;
    return dim;
}

ToggleWidget Kit::AddToggle(Node& parent, std::string name, Vec2 anchor, Vec2 offset) const {
    Node& root = AddRect(parent, std::move(name), Placement::Docked(anchor, offset, {180, Theme::TouchSize}));
    // The track is 88 high and the knob 100, so the knob stands out by 6 above and below. The
    // tappable root is higher than both.
    const auto addState = [&](const char* state, const char* track, Vec2 knobSide) -> Node& {
        Node& node = AddImage(root, state, track, Sized(180, 88)).GetNode();
        AddImage(node, "Knob", "knob", Placement::Docked(knobSide, {}, Vec2(100)));
        return node;
    };
    const ToggleWidget toggle{root, MakeButton(root), addState("On", "toggle_on", Anchor::Right),
                              addState("Off", "toggle_off", Anchor::Left)};
    // Both states exist side by side and one is shown at a time. A new toggle shows on, so a
    // caller whose setting is off has to swap them.
    toggle.Off.SetActive(false);
    return toggle;
}

// The buttons of `AddButton`, `AddToggle` and `MakeAnimatedButton` pass through here, so this is
// the one place where the click sound is attached.
Button& Kit::MakeButton(Node& node) const {
    Button& button = node.Add<Button>();
    node.Add<SoundButton>(_sound);
    return button;
}

AnimatedClickButton& Kit::MakeAnimatedButton(Node& node) const {
    // The braces are evaluated in order, so receiver, button and group are on the node before the
    // animation that uses them. The face is looked up and not made: an `Image` meant to be the
    // face has to be there first, as in `AddButton`.
    return node.Add<AnimatedClickButton>(AnimatedClickButton::Parts{.Receiver = node.Add<PointEventsReceiver>(),
                                                                    .WindowButton = MakeButton(node),
                                                                    .Face = node.Find<Image>(),
                                                                    .Group = node.Add<CanvasGroup>()},
                                         _vibration);
}

WindowWidget Kit::AddWindow(Node& root, const WindowLook& look) const {
    Button& dim = AddDim(root, look.Shade);
    // One taller than the shortest screen takes the screen's height less room for its ribbon, so that its title and
    // its close button are seen on every screen; its content scrolls.
    constexpr float TopRoom = 120, BottomRoom = 60;
    const bool tall = look.Size.y > Canvas::LeastHeight - TopRoom - BottomRoom;
    // The tall frame stretches with `root` and is 120 + 60 = 180 shorter. Centred, that would
    // leave 90 at each end; the shift of -30 turns it into 120 above and 60 below.
    const Placement place = tall ? Placement{{0.5f, 0.0f},
                                             {0.5f, 1.0f},
                                             Anchor::Center,
                                             {0.0f, (BottomRoom - TopRoom) / 2},
                                             {look.Size.x, -(TopRoom + BottomRoom)}}
                                 : Placement::Centered(look.Size);
    Node& frame = AddPanel(root, "Frame", "panel", place);
    Node& content = AddRect(frame, "Content", Placement::Fill({56, 72, 56, 104}));
    // The ribbon is centred, so the 200 held back leaves 100 on each side and keeps it off the
    // close button. A closable window 900 wide gets a ribbon of 700; one of 940 that is not
    // closable would get 860 and is held to 760.
    const Vec2 ribbon(std::min(look.Size.x - (look.Closable ? 200 : 80), 760.0f), 150);
    TextLabel& title =
        AddRibbon(frame, "Title", look.TitleTerm, Placement::At(Anchor::Top, {0, -16}, ribbon), look.Ribbon);
    // The close button is added last, so it lies over the ribbon. The pointer is null for a window
    // that is not closable.
    return {dim, frame, content, title, look.Closable ? &AddCloseButton(frame) : nullptr};
}

AmountWidget Kit::AddPrice(Node& parent, std::string name, std::string_view icon, const Placement& place) const {
    Node& root = AddRow(parent, std::move(name), place, {.Spacing = 6});
    // The row's own size sets everything: in 300 x 60 the icon is a square of 60 and the text has
    // size 43.2.
    const Vec2 size = RectOf(root).Size();
    const AmountWidget price{root, AddIcon(root, "Icon", icon, Sized(size.y, size.y)),
                             AddText(root, "Value", Theme::Value().Sized(size.y * 0.72f), Sized(size.y, size.y))};
    // The fitter's limit is the width that the icon leaves, 300 - 60 = 240 in a row of 300 x 60.
    // The lower bound of one height keeps the limit from shrinking to nothing in a narrow row.
    price.Value.GetNode().Add<TextFitter>(TextFitter::Axis::Width, std::max(size.x - size.y, size.y));
    return price;
}

AmountWidget Kit::AddCounter(Node& parent, std::string name, std::string_view icon, const Placement& place) const {
    Image& pill = AddImage(parent, std::move(name), "pill", place, Theme::Ink.WithAlpha(0.82f));
    Node& root = pill.GetNode();
    // At a height of 72 the icon is 97.2 square, higher than the pill, and the text starts 72 from
    // the left to clear it.
    const float height = HeightOf(root);
    pill.BorderScale = height / pill.Picture->Size().y;
    return {
        root, AddIcon(root, "Icon", icon, Placement::At(Anchor::Left, {height * 0.35f, 0}, Vec2(height * 1.35f))),
        AddText(root, "Value", Theme::Value().Sized(height * 0.6f), Placement::Fill({height, 0, height * 0.3f, 0}))};
}

AmountWidget Kit::AddStat(Node& parent, std::string name, std::string_view icon, std::string term,
                          const Placement& place) const {
    Node& root = AddImage(parent, std::move(name), "inset", place).GetNode();
    const float height = HeightOf(root);
    // The caption spans 54% to 90% of the height, and the value below it 8% to 58%. Both start one
    // height from the left, which leaves a square for the icon. A stat 110 high has a caption of
    // size 28.6 and a value of 41.8.
    AddLabel(root, "Caption", std::move(term), Theme::Caption().Sized(height * 0.26f).Left(),
             Placement::Fill({height, height * 0.54f, 12, height * 0.1f}));
    return {root, AddIcon(root, "Icon", icon, Placement::At(Anchor::Left, {height / 2, -2}, Vec2(height * 0.76f))),
            AddText(root, "Value", Theme::Value().Sized(height * 0.38f).Left(),
                    Placement::Fill({height, height * 0.08f, 12, height * 0.42f}))};
}

BarWidget Kit::AddBar(Node& parent, std::string name, const Placement& place, std::string_view fill) const {
    Image& back = AddImage(parent, std::move(name), "bar_back", place);
    Node& root = back.GetNode();
    const float height = HeightOf(root);
    const float scale = back.BorderScale = std::min(height / back.Picture->Size().y, 1.3f);
    // The fill lies in a track of its own, so that the rim of the back stays visible around it.
    Image& bar = AddImage(AddRect(root, "Track", Placement::Fill(Insets::All(6 * scale))), "Fill", fill);
    bar.BorderScale = scale;
    // The braces are evaluated in order, which adds the label after the track and so puts it over
    // the fill.
    return {root, root.Add<Slider>(bar.GetRect()), bar, AddText(root, "Label", Theme::Small().Sized(height * 0.66f))};
}

CardWidget Kit::AddCard(Node& parent, std::string name, const Placement& place) const {
    Node& root = AddRect(parent, std::move(name), place);
    const Vec2 size = RectOf(root).Size();
    // The width sets the scale, within limits: a card twice as wide as `Theme::CardSize` gets 1.2,
    // not 2, so its background is inset by 8.4 and its portrait window by 16.8.
    const float scale = std::clamp(size.x / Theme::CardSize.x, 0.5f, 1.2f);
    Image& background = AddImage(root, "Background", "card_common", Placement::Fill(Insets::All(7 * scale)));

    // The square portrait stands on the frame's sill, and an upright card crops its sides.
    Node& window = AddRect(root, "Window", Placement::Fill(Insets::All(14 * scale)));
    // The portrait is as wide as the window is high, so on an upright card it would spill over
    // both sides without this mask.
    window.Add<RectMask>();
    Image& portrait =
        AddIcon(window, "Portrait", "placeholder", Placement::Docked(Anchor::Bottom, {}, Vec2(HeightOf(window))));

    // The frame comes last so that its rim covers the edges of background and portrait.
    Image& frame = AddImage(root, "Frame", "frame_white");
    frame.BorderScale = scale;
    return {root, background, portrait, frame};
}

BadgeWidget Kit::AddBadge(Node& parent, std::string name, const Placement& place, std::string text,
                          std::string_view sprite) const {
    Node& root = AddIcon(parent, std::move(name), sprite, place).GetNode();
    const float height = HeightOf(root);
    // The inset at the bottom alone raises the text a little: on a badge 50 high it is 4, so the
    // label's box is centred 2 above the badge's middle.
    return {root, AddText(root, "Label", Theme::Small().Sized(height * 0.54f),
                          Placement::Fill({height * 0.12f, height * 0.08f, height * 0.12f, 0}), std::move(text))};
}

// Adds the signs as the last children of `list.Root`, over what is already there: shades first,
// then the pieces of frame, then the bar. Call it once for a list, as another call would add a
// second set.
void Kit::AddScrollSign(const ScrollWidget& list, Color behind, std::optional<Insets> insidePanel) const {
    constexpr float BarWidth = 10.0f, BarMargin = 8.0f, ShadeLength = 110.0f, ArrowSize = 60.0f;
    // Where the page of a `panel` lies inside its frame, which its `panel_rim` draws alone; the radius of the page's
    // corners; and a height of the rim that reaches past what it is cut to, with both its ends.
    constexpr Insets PanelPage{25, 41, 25, 25};
    constexpr float PageCorner = 32.0f, RimHeight = 480.0f;
    // How far the panel's frame reaches into the list on each side. A list placed 10 from the
    // panel's left edge has 25 - 10 = 15 covered there; one placed 56 from it has none, as
    // negative results become 0.
    Insets page;
    if (insidePanel)
        page = {std::max(PanelPage.Left - insidePanel->Left, 0.0f),
                std::max(PanelPage.Bottom - insidePanel->Bottom, 0.0f),
                std::max(PanelPage.Right - insidePanel->Right, 0.0f), std::max(PanelPage.Top - insidePanel->Top, 0.0f)};
    const bool vertical = list.View.Axis() == 1;
    // Index 0 is the lower end and 1 the upper. Both stay null for a horizontal list, and the
    // indicator is handed the nulls.
    CanvasGroup* ends[2] = {nullptr, nullptr};
    if (vertical) {
        for (const bool low : {true, false}) {
            Node& end = AddRect(list.Root, low ? "MoreBelow" : "MoreAbove",
                                low ? Placement::BottomStrip(ShadeLength, {page.Left, page.Bottom, page.Right, 0})
                                    : Placement::TopStrip(ShadeLength, {page.Left, 0, page.Right, page.Top}));
            // The group starts at zero, so no shade shows until the indicator finds more beyond
            // that end.
            ends[low ? 0 : 1] = &end.Add<CanvasGroup>(0.0f);
            // The sprite is opaque at its bottom.
            Node& fade = AddImage(end, "Shade", "fade", {}, behind).GetNode();
            if (!low)
                fade.SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
        }
        // As a child of the lower end's group, the arrow appears and vanishes with that shade.
        Node& arrow = AddIcon(ends[0]->GetNode(), "Arrow", "icon_arrow",
                              Placement::Docked(Anchor::Bottom, {0, 10}, Vec2(ArrowSize)))
                          .GetNode();
        TweenLocalMoveY(arrow, -10.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(LoopForever, LoopType::Yoyo);
    }
    // At each end the frame is laid again over what scrolls there and over the shade, as far as the page's rounded
    // corners reach, so that both end at the frame's rounded edge. Along the sides the list keeps what it draws.
    if (insidePanel && vertical) {
        const Insets& inside = *insidePanel;
        for (const bool low : {true, false}) {
            Node& clip = AddRect(list.Root, low ? "FrameBelow" : "FrameAbove",
                                 low ? Placement::BottomStrip(page.Bottom + PageCorner)
                                     : Placement::TopStrip(page.Top + PageCorner));
            clip.Add<RectMask>();
            const float edge = low ? 0.0f : 1.0f;
            // Sets the rim exactly on the panel's own edge, though its parent has only the list's
            // width. The width adds both margins, the x offset undoes uneven ones, and the y
            // offset steps out to the panel's end. With margins of 40 left and 20 right, the
            // list's middle is 10 right of the panel's, and (20 - 40) / 2 = -10 brings the rim
            // back.
            AddImage(clip, "Frame", "panel_rim",
                     {{0, edge},
                      {1, edge},
                      {0.5f, edge},
                      {(inside.Right - inside.Left) / 2, low ? -inside.Bottom : inside.Top},
                      {inside.Left + inside.Right, RimHeight}});
        }
    }
    // The track keeps 8 clear at both ends, besides what the frame covers. For a list 500 high
    // with 20 covered below and 0 above, it is 500 - 16 - 20 = 464 high and shifted up by 10, so
    // it runs from 28 to 492.
    const Placement track = vertical ? Placement{{1, 0},
                                                 {1, 1},
                                                 {1, 0.5f},
                                                 {-BarMargin, (page.Bottom - page.Top) / 2},
                                                 {BarWidth, -2 * BarMargin - page.Bottom - page.Top}}
                                     : Placement{{0, 0}, {1, 0}, {0.5f, 0}, {0, BarMargin}, {-2 * BarMargin, BarWidth}};
    Node& bar = AddImage(list.Root, "ScrollBar", "pill", track, Theme::Ink.WithAlpha(0.12f)).GetNode();
    Image& thumb = AddImage(bar, "Thumb", "pill", {}, Theme::Wood);
    list.Root.Add<ScrollIndicator>(ScrollIndicator::Parts{list.View, bar, thumb.GetRect(), ends[0], ends[1]});
}

} // namespace Ember
