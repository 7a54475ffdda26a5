/*
 * Builds the node trees for skill icons, for the panel that holds them with its speech bubbles,
 * and for a window with two choices. The builders create nodes through the kit and return
 * references or pointers to the components in them; behaviour is left to whoever receives those.
 * Bubbles are attached here as finished components, while skill icons and choice cards leave as
 * parts. Many sizes and insets are sums of one another, so a change to one strip has to be carried
 * to its neighbours.
 */
#include "Templates/Battle/Unused/SkillTemplates.h"

#include "Core/UI/AnimatedClickButton.h"
#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Templates/Cards.h"

namespace Ember {
namespace {

// Side of a square icon and also the height of both rows in BuildSkillsPanel, so the two change
// together.
constexpr float ItemSize = 132.0f;

// The bubble starts folded, with 0 given to its canvas group and a scale of zero, so it stays out
// of sight until other code opens it. The index only keeps the node names apart.
SkillSpeechBubble& AddBubble(Node& parent, const Kit& kit, int index) {
    Image& plate = kit.AddImage(parent, fmt::format("SkillBubble{}", index), "bubble", Placement::Centered({520, 210}));
    Node& node = plate.GetNode();
    CanvasGroup& group = node.Add<CanvasGroup>(0.0f);
    node.SetLocalScale(0.0f);
    Image& rarity = kit.AddImage(node, "Rarity", "rounded", Placement::TopStrip(16, {24, 0, 24, 18}));
    Image& tail = kit.AddImage(node, "Tail", "bubble_tail", Placement::At(Anchor::Bottom, {0, -22}, {60, 44}));
    TextLabel& name = kit.AddText(node, "Name", Theme::Heading().Sized(44), Placement::TopStrip(64, {24, 0, 24, 40}));
    // The top inset of 104 is the name's inset of 40 plus its height of 64, so the description
    // starts where the name ends.
    TextLabel& description =
        kit.AddText(node, "Description", Theme::Body().Sized(34).Wrapped(), Placement::Fill({24, 24, 24, 104}));
    // The fraction and the offset of each position go together: 0.15 of the plate's width of 520
    // is 78, which is 182 left of the middle, close to the tail's -180. A new plate width needs
    // new numbers in both.
    SkillSpeechBubble::Parts parts{group,
                                   rarity,
                                   tail.GetRect(),
                                   name,
                                   description,
                                   {{CardRarity::Common, Theme::Caption().Tint},
                                    {CardRarity::Uncommon, Theme::Green},
                                    {CardRarity::Rare, Theme::Blue},
                                    {CardRarity::Epic, Theme::Purple},
                                    {CardRarity::Legendary, Theme::Gold}},
                                   {{SkillSpeechBubblePosition::Left, {{0.15f, 0.0f}, {-180, -22}}},
                                    {SkillSpeechBubblePosition::Middle, {{0.5f, 0.0f}, {0, -22}}},
                                    {SkillSpeechBubblePosition::Right, {{0.85f, 0.0f}, {180, -22}}}}};
    return node.Add<SkillSpeechBubble>(std::move(parts));
}

} // namespace

CoreSkillItemBase::Parts BuildSkillItem(Node& root, const Kit& kit, bool isActive) {
    RectOf(root).Place(Placement::Centered(Vec2(ItemSize)));
    Image& back = kit.AddImage(root, "Back", "inset_dark", Placement::Fill());
    Button& click = kit.MakeButton(back.GetNode());
    Image& icon = kit.AddIcon(root, "Icon", "placeholder", Placement::Fill(Insets::All(16)));
    Image& progress =
        kit.AddImage(root, "Cooldown", "rounded", Placement::Fill(Insets::All(10)), Theme::NightDark.WithAlpha(0.7f));
    // With a fill of zero the dark cover is empty, so a new icon shows no cooldown.
    progress.FillMethod = Image::Fill::Vertical;
    progress.FillAmount = 0.0f;
    Node& common = kit.AddImage(root, "CommonView", "frame_common").GetNode();
    Node& epic = kit.AddImage(root, "EpicView", "frame_epic").GetNode();
    Node& legendary = kit.AddImage(root, "LegendaryView", "frame_legend").GetNode();
    Node& anchor = AddRect(root, "BubbleAnchor", Placement::At(Anchor::Top, {0, 20}, Vec2(10)));
    CoreSkillItemBase::Parts parts{icon, &progress, common, epic, legendary, click, RectOf(anchor)};
    // A passive icon gets neither node and both members keep their defaults, so readers of the
    // parts must allow for that.
    if (isActive) {
        parts.ActiveFrame = &kit.AddHighlight(root, "ActiveFrame").GetNode();
        parts.Counter = &kit.AddText(root, "Counter", Theme::Value(), Placement::Fill());
    }
    return parts;
}

SkillsPanelLayout BuildSkillsPanel(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Node& plate = kit.AddImage(root, "SkillsPlate", "plate", Placement::Docked(Anchor::Bottom, {0, 500}, {1000, 340}),
                               Theme::NightDark.WithAlpha(0.8f))
                      .GetNode();
    // Six icons fit in a row: 6 x 132 plus 5 gaps of 16 is 872, within the 952 that the side
    // insets leave; a seventh would need 1020. In height, 20 + 132 + 132 + 24 leaves 32 of the
    // plate's 340 between the rows.
    const LinearLayout::Options row{.Spacing = 16, .Align = Anchor::Left};
    Node& active = AddRow(plate, "ActiveSkills", Placement::TopStrip(ItemSize, {24, 0, 24, 20}), row);
    Node& passive = AddRow(plate, "PassiveSkills", Placement::BottomStrip(ItemSize, {24, 24, 24, 0}), row);
    Node& bubbles = AddRect(root, "Bubbles");
    // Passive comes first, as the struct declares it, although the active row is built first. Both
    // are Node references, so a swap would still compile.
    return {passive, active, {&AddBubble(bubbles, kit, 0), &AddBubble(bubbles, kit, 1)}};
}

ChoicePanel::Parts BuildChoiceWindow(Node& root, const Kit& kit,
                                     const std::function<void(ChoiceEventCardView::Parts, Node&)>& addCard) {
    root.Add<BaseWindowView>();
    const WindowWidget window =
        kit.AddWindow(root, {.TitleTerm = "runmode_choice", .Size = {980, 1200}, .Closable = false});
    // The top inset of 200 clears the buff plate, which takes 20 + 160 and leaves a gap of 20.
    Node& cards = AddRow(window.Content, "Choices", Placement::Fill({20, 30, 20, 200}), {.Spacing = 30});
    std::vector<TextLabel*> debuffs;
    std::vector<Button*> buttons;
    // The return statement reads entries 0 and 1 of both vectors, so this loop must run at least
    // twice.
    for (int i = 0; i < 2; ++i) {
        const CardWidget card = kit.AddCard(cards, fmt::format("Choice{}", i), Placement::Centered({400, 700}));
        card.Background.Picture = kit.SpriteOf(i == 0 ? "card_rare" : "card_epic");
        card.Portrait.Picture = kit.SpriteOf(i == 0 ? "icon_skull" : "icon_swords");
        card.Portrait.GetRect().Place(Placement::Docked(Anchor::Top, {0, -20}, Vec2(250)));
        AnimatedClickButton& animated = kit.MakeAnimatedButton(card.Root);
        Node& caption = kit.AddImage(card.Root, "Caption", "plate", Placement::BottomStrip(380, {14, 14, 14, 0}),
                                     Theme::NightDark.WithAlpha(0.88f))
                            .GetNode();
        TextLabel& header =
            kit.AddText(caption, "Header", Theme::Heading().Sized(42), Placement::TopStrip(70, {10, 0, 10, 10}));
        TextLabel& description = kit.AddText(caption, "Description", Theme::BodyOnDark().Sized(32).Wrapped(),
                                             Placement::Fill({16, 160, 16, 76}));
        // The height of 116 is exactly two icon rows of 54 and one gap of 8. The column ends at 40
        // + 116 = 156, just under the description's bottom inset of 160.
        Node& iconRow = AddColumn(caption, "Icons", Placement::BottomStrip(116, {16, 40, 16, 0}), {.Spacing = 8});
        std::vector<ChoiceEventCardIconView*> icons;
        for (int j = 0; j < 2; ++j) {
            Node& rowNode = AddRect(iconRow, fmt::format("Icon{}", j), Placement::Centered({330, 54}));
            Image& icon = kit.AddIcon(rowNode, "Icon", "placeholder", Placement::Docked(Anchor::Left, {}, Vec2(54)));
            TextLabel& text =
                kit.AddText(rowNode, "Text", Theme::Small().Sized(30).Left(), Placement::Fill({66, 0, 0, 0}));
            icons.push_back(&rowNode.Add<ChoiceEventCardIconView>(icon, &text));
        }
        TextLabel& additional = kit.AddText(caption, "Additional", Theme::Small().Sized(26).Tinted(Theme::Highlight),
                                            Placement::BottomStrip(32, {10, 4, 10, 0}));
        Image& fader = kit.AddImage(card.Root, "Fader", "rounded", Placement::Fill(Insets::All(8)),
                                    Theme::NightDark.WithAlpha(0.0f));
        debuffs.push_back(&description);
        buttons.push_back(animated.GetButton());
        // The callback runs once per card, in index order, when that card's nodes are complete.
        // The buff plate does not exist yet at that point, and an empty function would throw here.
        addCard({header, description, &additional, *animated.GetButton(), animated, fader, nullptr, 0.55f, icons},
                card.Root);
    }
    Image& buffPlate = kit.AddImage(window.Content, "BuffPlate", "inset", Placement::TopStrip(160, {20, 0, 20, 20}));
    kit.AddIcon(buffPlate.GetNode(), "Icon", "icon_upgrade", Placement::Docked(Anchor::Left, {20, 0}, Vec2(110)));
    TextLabel& buff =
        kit.AddText(buffPlate.GetNode(), "Buff", Theme::Body().Wrapped(), Placement::Fill({150, 16, 20, 16}));
    return {*debuffs[0], *debuffs[1], buff, *buttons[0], *buttons[1]};
}

} // namespace Ember
