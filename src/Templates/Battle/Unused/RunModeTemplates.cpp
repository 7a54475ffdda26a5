/*
 * Builds the widgets of a run mode: HUD pieces, a pause window, a stats popup and three places
 * that offer skill cards. Each builder fills the root it is given and returns references or
 * pointers into that tree, so they are valid only as long as its nodes. The skill cards share one
 * path: a builder calls AddSkillCards for the grid, which calls AddSkillCard for each view, which
 * takes its look from the Skills table and its text from the locale. The click callback travels
 * down the same path.
 */
#include "Templates/Battle/Unused/RunModeTemplates.h"

#include "Core/Locale/LocaleControllerBase.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/Unused/UI/KitWidgets.h"
#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiParticles.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Cards.h"
#include "UI/GUI/Core/Unused/CardView.h"

namespace Ember {
namespace {

// Icon is a sprite name and Term a translation key. The description has no field of its own: its
// key is Term with _desc appended, so runmode_skill_mend needs runmode_skill_mend_desc beside it
// in the translations.
struct SkillLook {
    const char* Id;
    const char* Icon;
    const char* Term;
    CardRarity Rarity;
};

// What the template's cards show, in the order of the views.
const SkillLook Skills[] = {{"blades", "stat_attack", "runmode_skill_blades", CardRarity::Common},
                            {"skin", "stat_health", "runmode_skill_skin", CardRarity::Epic},
                            {"feet", "stat_speed", "runmode_skill_feet", CardRarity::Legendary},
                            {"mend", "ability_heal", "runmode_skill_mend", CardRarity::Common},
                            {"ward", "stat_defense", "runmode_skill_ward", CardRarity::Epic}};

const char* FrameSprite(CardRarity rarity) {
    return rarity == CardRarity::Legendary ? "frame_legend"
           : rarity == CardRarity::Epic    ? "frame_epic"
                                           : "frame_common";
}

// The sprite's name doubles as the node's name. A frame gets three stars whatever its rarity, and
// the returned list keeps them in row order, so the view can address them one by one.
CardView::RarityFrame AddFrame(Node& card, const Kit& kit, CardRarity rarity) {
    Node& frame = kit.AddImage(card, FrameSprite(rarity), FrameSprite(rarity)).GetNode();
    Node& stars = AddRow(frame, "Stars", Placement::Docked(Anchor::Top, {0, -8}, {150, 40}), {.Spacing = 4});
    std::vector<Node*> each;
    each.reserve(3);
    for (int i = 0; i < 3; ++i)
        each.push_back(
            &kit.AddIcon(stars, fmt::format("Star{}", i), "icon_star", Placement::Centered(Vec2(40))).GetNode());
    return {frame, each};
}

// Makes the card's nodes first and then the CardView that drives them. The index wraps at the end
// of the table, so index 5 would show blades again; the builders here ask for 3 or 5 cards and so
// stop at index 4.
CardView& AddSkillCard(Node& parent, const Kit& kit, const LocaleControllerBase& locale, std::size_t index,
                       const Placement& place, const CardClick& click) {
    const SkillLook& look = Skills[index % std::size(Skills)];
    const CardWidget card = kit.AddCard(parent, fmt::format("Card{}", index), place);
    card.Background.Picture = kit.SpriteOf(look.Rarity == CardRarity::Common ? "card_common"
                                           : look.Rarity == CardRarity::Epic ? "card_epic"
                                                                             : "card_legend");
    AnimatedClickButton& animated = kit.MakeAnimatedButton(card.Root);
    Node& caption = kit.AddImage(card.Root, "Caption", "plate", Placement::BottomStrip(108, {10, 10, 10, 0}),
                                 Theme::NightDark.WithAlpha(0.85f))
                        .GetNode();
    TextLabel& title = kit.AddText(caption, "Title", Theme::Small().Sized(30), Placement::TopStrip(50, {6, 0, 6, 6}));
    TextLabel& description = kit.AddText(caption, "Description", Theme::Small().Sized(24).Tinted(Theme::Highlight),
                                         Placement::BottomStrip(42, {6, 10, 6, 0}));
    // A frame for each of the three rarities is built, whatever the card's own is, and the view
    // receives them all. They are moved into the parts below and must not be used after that.
    CardView::RarityFrame common = AddFrame(card.Root, kit, CardRarity::Common);
    CardView::RarityFrame epic = AddFrame(card.Root, kit, CardRarity::Epic);
    CardView::RarityFrame legendary = AddFrame(card.Root, kit, CardRarity::Legendary);
    Node& elixir =
        kit.AddIcon(card.Root, "ElixirIcon", "icon_elixir", Placement::Docked(Anchor::TopRight, {-12, -12}, Vec2(84)))
            .GetNode();
    const CardContentView content{*animated.GetButton(), card.Portrait, title, description};
    CardView::Parts parts{content, animated, std::move(common), std::move(epic), std::move(legendary), &elixir};
    // The frame that came with the card gives way to the rarity frames; left active, it would be
    // drawn together with them.
    card.Frame.GetNode().SetActive(false);
    CardView& view = card.Root.Add<CardView>(std::move(parts));
    // Both texts are translated at this moment and passed as finished strings, in the language
    // that is set while the card is being built.
    view.Setup({look.Id, kit.SpriteOf(look.Icon), locale.GetTranslation(look.Term),
                locale.GetTranslation(std::string(look.Term) + "_desc")},
               look.Rarity, click, nullptr);
    return view;
}

// Uses at most three columns: 5 cards give rows of 3 and 2, the short one centred through
// AlignLastRow, and 3 cards give a single row. The views come back in the order of their indices
// and live in the grid's nodes, not in the vector.
std::vector<CardView*> AddSkillCards(Node& parent, const Kit& kit, const LocaleControllerBase& locale,
                                     std::size_t count, Vec2 cardSize, const CardClick& click) {
    const int columns = count > 3 ? 3 : static_cast<int>(count);
    Node& grid = AddGrid(
        parent, "Cards", Placement::Fill(),
        {.Columns = columns, .CellSize = cardSize, .Spacing = {24, 24}, .Align = Anchor::Center, .AlignLastRow = true});
    std::vector<CardView*> views;
    views.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        views.push_back(&AddSkillCard(grid, kit, locale, i, Placement::Centered(cardSize), click));
    return views;
}

// Hands back two things, the face image as the result and the button through click. A reference to
// a pointer lets the caller declare the variable first and have it filled here.
Image& AddSwitch(Node& column, const Kit& kit, std::string name, std::string_view icon, Button*& click) {
    ButtonWidget button = kit.AddButton(column, std::move(name), {.Tone = ButtonColor::Blue, .Icon = std::string(icon)},
                                        Placement::Centered(Vec2(Theme::TouchSize)));
    click = &button.Click;
    return button.Face;
}

// The number's size is half the badge's: 65 on a badge of 130, 130 on one of 260. The returned
// rect is the badge's, so moving it carries the number along.
LevelUpWindow::Digit AddDigit(Node& parent, const Kit& kit, std::string name, Vec2 position, float size) {
    Image& badge = kit.AddIcon(parent, std::move(name), "badge_gold", Placement::Centered(Vec2(size), position));
    return {badge.GetRect(), kit.AddText(badge.GetNode(), "Number", Theme::Display().Sized(size * 0.5f))};
}

} // namespace

SpeedButton::Parts BuildSpeedButton(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    const ButtonWidget button = kit.AddButton(root, "SpeedSwitch", {.Tone = ButtonColor::Yellow, .Icon = "icon_fast"},
                                              Placement::Docked(Anchor::TopLeft, {20, -250}, {220, 110}));
    // Replaces the position that the kit gave the icon: it now covers 14 to 94 from the left, and
    // the text begins at 96. Icon is a pointer, so the style above has to keep naming one.
    button.Icon->GetRect().Place(Placement::Docked(Anchor::Left, {14, 0}, Vec2(80)));
    TextLabel& text = kit.AddText(button.Root, "SpeedText", Theme::Value(), Placement::Fill({96, 10, 10, 10}));
    return {text, button.Click};
}

// The dropdown is made before the toggle, so the toggle is drawn over it. The toggle is a child of
// the root and not of the dropdown, so it keeps its place when the dropdown changes size. The
// 160.0f in the parts repeats the height the body is built with; change both together.
TDSettingsButton::Parts BuildTDSettingsButton(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Image& body =
        kit.AddImage(root, "Dropdown", "panel_wood", Placement::Docked(Anchor::TopRight, {-14, -10}, {160, 160}));
    const ButtonWidget settings =
        kit.AddButton(root, "SettingsToggle", {.Tone = ButtonColor::Blue, .Icon = "icon_gear"},
                      Placement::Docked(Anchor::TopRight, {-34, -30}, Vec2(Theme::TouchSize)));
    settings.Click.GreyWhenDisabled = false; // it only waits out the unfolding
    // The top inset of 170 keeps the switches clear of the toggle. It exceeds the built height of
    // 160, so the column has room only once the body has grown.
    Node& column = AddColumn(body.GetNode(), "Items", Placement::Fill({20, 20, 20, 170}), {.Spacing = 16});
    // Filled by the four AddSwitch calls and dereferenced in the return, so those calls must come
    // first. Their order is also the order of the column.
    Button *sound = nullptr, *music = nullptr, *vibration = nullptr, *close = nullptr;
    Image& soundImage = AddSwitch(column, kit, "SoundSwitch", "icon_sound", sound);
    Image& musicImage = AddSwitch(column, kit, "MusicSwitch", "icon_music", music);
    Image& vibrationImage = AddSwitch(column, kit, "VibrationSwitch", "icon_vibration", vibration);
    Image& closeImage = AddSwitch(column, kit, "PauseSwitch", "icon_pause", close);
    return {body.GetRect(),
            settings.Click,
            settings.Face,
            *sound,
            *music,
            *vibration,
            *close,
            soundImage,
            musicImage,
            vibrationImage,
            {&soundImage, &musicImage, &vibrationImage, &closeImage},
            160.0f,
            720.0f};
}

// There are two ways to go on, the resume button and the window's close button. They are returned
// separately, so each needs its own handler.
TDSettingsPanel::Parts BuildTDSettingsPanel(Node& root, const Kit& kit) {
    root.Add<OrderOverride>(HudOrder::Pause);
    root.Add<BaseWindowView>();
    const WindowWidget window = kit.AddWindow(root, {.TitleTerm = "hud_paused", .Size = {820, 640}});
    Button& resume = kit.AddButton(window.Content, "ResumeButton", {.Term = "hud_resume", .Icon = "icon_play"},
                                   Placement::Docked(Anchor::Top, {0, -30}, {560, 150}))
                         .Click;
    Button& leave = kit.AddButton(window.Content, "LeaveButton",
                                  {.Tone = ButtonColor::Red, .Term = "runmode_leave", .Icon = "icon_flag"},
                                  Placement::Docked(Anchor::Bottom, {0, 30}, {560, 150}))
                        .Click;
    return {resume, leave, *window.CloseButton};
}

CoreMoneyCounter::Parts BuildMoneyCounter(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    const AmountWidget counter =
        kit.AddCounter(root, "MoneyCounter", "icon_gold", Placement::Docked(Anchor::TopRight, {-30, -250}, {300, 84}));
    // An empty rect that only marks a place. Its right edge is 400 past the root's and it is 300
    // wide, so it lies wholly outside on the right, 430 from the counter and at the same height.
    Node& hidden = AddRect(root, "HiddenPoint", Placement::Docked(Anchor::TopRight, {400, -250}, {300, 84}));
    return {RectOf(counter.Root), RectOf(hidden), counter.Value};
}

Node& BuildObjectivesPanel(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Image& message = kit.AddImage(root, "ObjectivesMessage", "bubble", Placement::Centered({820, 220}, {0, 360}));
    // A second group besides the root's, so the returned message can fade by itself.
    message.GetNode().Add<CanvasGroup>();
    kit.AddIcon(message.GetNode(), "Icon", "icon_flag", Placement::Docked(Anchor::Left, {30, 0}, Vec2(110)));
    kit.AddLabel(message.GetNode(), "Text", "runmode_objectives", Theme::Body().Wrapped(),
                 Placement::Fill({160, 30, 40, 30}));
    return message.GetNode();
}

TextLabel& BuildRoundBar(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Image& ribbon =
        kit.AddImage(root, "RoundRibbon", "ribbon_green", Placement::Docked(Anchor::Top, {0, -250}, {520, 120}));
    return kit.AddText(ribbon.GetNode(), "RoundText", Theme::Heading(), Placement::Fill({60, 24, 60, 30}));
}

// Makes two hint plates, each with its own group created at 0, so a plate stays invisible until
// its group is raised. The pair holds the top hint first and the bottom one second.
std::pair<CanvasGroup*, CanvasGroup*> BuildTutorHelper(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    const auto overlay = [&](const char* name, const char* term, Vec2 anchor, float y) {
        Image& plate = kit.AddImage(root, name, "bubble", Placement::Docked(anchor, {0, y}, {900, 200}));
        kit.AddIcon(plate.GetNode(), "Hand", "icon_hand", Placement::Docked(Anchor::Left, {30, 0}, Vec2(120)));
        kit.AddLabel(plate.GetNode(), "Text", term, Theme::Body().Wrapped(), Placement::Fill({170, 24, 40, 24}));
        return &plate.GetNode().Add<CanvasGroup>(0.0f);
    };
    return {overlay("TopTutor", "runmode_tutor_top", Anchor::Top, -380),
            overlay("BottomTutor", "runmode_tutor_bottom", Anchor::Bottom, 560)};
}

StatPanel::Parts BuildStatPanel(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Image& plate = kit.AddImage(root, "StatPlate", "plate", Placement::Docked(Anchor::Top, {0, -380}, {620, 130}),
                                Theme::NightDark);
    kit.AddIcon(plate.GetNode(), "Icon", "icon_star", Placement::Docked(Anchor::Left, {20, 0}, Vec2(96)));
    TextLabel& level =
        kit.AddText(plate.GetNode(), "LevelText", Theme::Value().Left(), Placement::Fill({130, 64, 20, 10}));
    const BarWidget bar =
        kit.AddBar(plate.GetNode(), "ExpBar", Placement::BottomStrip(46, {130, 16, 24, 0}), "bar_purple");
    // A burst from below the plate that swirls out and then homes in on the bar.
    Node& sparks = AddRect(root, "ExpParticles", Placement::Docked(Anchor::Top, {0, -760}, Vec2(10)));
    const ParticleStyle style{.Burst = 14,
                              .Lifetime = {0.8f, 1.1f},
                              .Speed = {300.0f, 700.0f},
                              .Drag = 2.0f,
                              .Facing = ParticleFacing::Camera,
                              .Angle = {0.0f, 360.0f},
                              .Spin = {-360.0f, 360.0f},
                              .Size = {36.0f, 56.0f},
                              .From = Theme::Highlight,
                              .To = Theme::Purple,
                              .Opacity = {.Start = 0.0f, .Peak = 1.0f, .End = 1.0f, .PeakAt = 0.15f},
                              .Glow = 0.6f};
    UiParticles& particles = sparks.Add<UiParticles>(kit.SpriteOf("fx_star"), style);
    // The sparks home in on the bar, so the bar has to be made before them. Their node sits 760
    // below the top, 250 under the plate's lower edge at 380 + 130 = 510.
    particles.Attractor = RectOf(bar.Progress.GetNode());
    return {level, bar.Progress, plate.GetRect(), &particles};
}

// Builds the pieces of all stages at once in one body and leaves their timing to the receiver of
// the parts. Only the hero starts inactive; the rest is built active, so what should appear later
// has to be hidden first.
LevelUpWindow::Parts BuildLevelUpWindow(Node& root, const Kit& kit, const LocaleControllerBase& locale,
                                        const CardClick& click) {
    root.Add<BaseWindowView>();
    Image& background = kit.AddImage(root, "Background", "", Placement::Fill(), Theme::NightDark.WithAlpha(0.92f));
    // Makes the backdrop catch taps; without it they could reach the HUD behind the window.
    background.BlocksPointers = true;
    Node& body = AddRect(root, "Body", Placement::Centered({1000, 1700}));
    Image& explosion = kit.AddRays(body, "Explosion", Placement::Centered(Vec2(900), {0, 560}), Theme::Highlight);
    Node& sun = kit.AddRays(body, "Sun", Placement::Centered(Vec2(700), {0, 560})).GetNode();
    Node& hero = kit.AddIcon(body, "Hero", "icon_hero", Placement::Centered(Vec2(300), {-330, 560})).GetNode();
    hero.SetActive(false);
    std::vector<Node*> graphics{
        &kit.AddIcon(body, "Crown", "icon_crown", Placement::Centered(Vec2(120), {330, 660})).GetNode(),
        &kit.AddIcon(body, "Trophy", "icon_trophy", Placement::Centered(Vec2(120), {330, 480})).GetNode()};
    TextLabel& titleText =
        kit.AddRibbon(body, "Title", "runmode_level_up", Placement::Centered({760, 150}, {0, 330}), "ribbon_gold");
    // AddRibbon returns the label, but the part is the whole ribbon, so this steps up to the
    // label's parent. It relies on the label being a direct child of the ribbon's node.
    Node& title = *titleText.GetNode().Parent();

    // Some digits share a spot and have to take turns: both small new ones stand at 170, both big
    // ones at 0.
    Node& digits = AddRect(body, "Digits", Placement::Centered({600, 300}, {0, 560}));
    const LevelUpWindow::Digit smallOld = AddDigit(digits, kit, "SmallOldDigit", {-170, 0}, 130);
    const LevelUpWindow::Digit smallNew1 = AddDigit(digits, kit, "SmallNewDigit1", {170, 0}, 130);
    const LevelUpWindow::Digit smallNew2 = AddDigit(digits, kit, "SmallNewDigit2", {170, 0}, 130);
    kit.AddIcon(digits, "Arrow", "icon_next", Placement::Centered(Vec2(90)));
    const LevelUpWindow::Digit bigOld = AddDigit(digits, kit, "BigOldDigit", {0, 0}, 260);
    const LevelUpWindow::Digit bigNew = AddDigit(digits, kit, "BigNewDigit", {0, 0}, 260);
    // The first small new digit gets its own group, so it can fade while the second one stays
    // visible in the same spot.
    CanvasGroup& smallNew1Group = smallNew1.Root.GetNode().Add<CanvasGroup>();

    Node& barHolder = AddRect(body, "ProgressBarContainer", Placement::Centered({700, 70}, {0, 200}));
    CanvasGroup& barHolderGroup = barHolder.Add<CanvasGroup>();
    const BarWidget bar = kit.AddBar(barHolder, "ExpBar", Placement::Fill(), "bar_purple");
    // Nested in the holder's group: the bar can fade alone, while fading the holder takes the bar
    // with it.
    CanvasGroup& barGroup = bar.Root.Add<CanvasGroup>();

    TextLabel& skillsText = kit.AddLabel(body, "SkillsTitle", "runmode_choose_skill", Theme::Title(),
                                         Placement::Centered({900, 90}, {0, 110}));
    Node& cards = AddRect(body, "CardArea", Placement::Fill({0, 300, 0, 900}));
    std::vector<CardView*> views = AddSkillCards(cards, kit, locale, 5, {280, 360}, click);

    Button& close = kit.AddButton(body, "LevelUpClose", {.Term = "hud_resume", .Icon = "icon_check"},
                                  Placement::Docked(Anchor::Bottom, {0, 100}, Theme::ButtonSize))
                        .Click;
    Button& refresh = kit.AddButton(body, "RefreshSkills", {.Tone = ButtonColor::Purple, .Icon = "icon_refresh"},
                                    Placement::Docked(Anchor::BottomRight, {-40, 100}, Vec2(Theme::TouchSize)))
                          .Click;
    Node& elixirPanel = kit.AddCounter(body, "ElixirCounter", "icon_elixir",
                                       Placement::Docked(Anchor::BottomLeft, {40, 110}, {260, 72}))
                            .Root;
    return {RectOf(body),
            std::move(views),
            background,
            title,
            smallOld,
            smallNew1,
            smallNew2,
            bigOld,
            bigNew,
            smallNew1Group,
            hero,
            sun,
            barHolder,
            barHolderGroup,
            bar.Progress,
            barGroup,
            skillsText.GetNode(),
            std::move(graphics),
            explosion,
            close,
            refresh,
            elixirPanel};
}

// The window has no close button, so the three cards are its only controls. They take 3 * 260 + 2
// * 24 = 828 of its 960 width.
std::vector<CardView*> BuildStartSkillsWindow(Node& root, const Kit& kit, const LocaleControllerBase& locale,
                                              const CardClick& click) {
    root.Add<BaseWindowView>();
    const WindowWidget window =
        kit.AddWindow(root, {.TitleTerm = "runmode_start_skill", .Size = {960, 720}, .Closable = false});
    return AddSkillCards(window.Content, kit, locale, 3, {260, 340}, click);
}

// Returns the body beside the views, so the caller can move or hide the panel without touching the
// root. The card area is 1000 - 40 = 960 wide, and the cards take 3 * 240 + 2 * 24 = 768 of it.
std::pair<std::vector<CardView*>, Node*> BuildLevelUpPanel(Node& root, const Kit& kit,
                                                           const LocaleControllerBase& locale, const CardClick& click) {
    root.Add<CanvasGroup>();
    Node& body =
        kit.AddPanel(root, "LevelUpBody", "panel_wood", Placement::Docked(Anchor::Bottom, {0, 520}, {1000, 520}));
    kit.AddLabel(body, "Title", "runmode_choose_skill", Theme::Heading(), Placement::TopStrip(80, {0, 0, 0, 20}));
    Node& cards = AddRect(body, "CardArea", Placement::Fill({20, 20, 20, 100}));
    return {AddSkillCards(cards, kit, locale, 3, {240, 300}, click), &body};
}

StatsPopupView::Parts BuildStatsPopup(Node& root, const Kit& kit) {
    Node& popup = AddRect(root, "StatsPopup", Placement::Docked(Anchor::Top, {0, -530}, {560, 380}));
    popup.Add<CanvasGroup>();
    popup.SetActive(false);
    Image& bubble = kit.AddImage(popup, "StatsBubble", "bubble", Placement::Fill());
    Node& column = AddColumn(bubble.GetNode(), "Rows", Placement::Fill({30, 30, 30, 30}), {.Spacing = 6});
    // Each row holds both arrows in the same place and starts with both hidden, so only one should
    // be switched on at a time. The text stops 70 short of the right edge, which leaves room for
    // an arrow of 52.
    const auto row = [&](const char* name, const char* icon, const char* term) {
        Node& line = AddRect(column, name, Placement::Centered({500, 60}));
        kit.AddIcon(line, "Icon", icon, Placement::Docked(Anchor::Left, {}, Vec2(56)));
        TextLabel& text = kit.AddLabel(line, "Text", term, Theme::Body().Left(), Placement::Fill({70, 0, 70, 0}));
        // The arrow's sprite points down.
        Image& up = kit.AddIcon(line, "ArrowUp", "icon_arrow", Placement::Docked(Anchor::Right, {}, Vec2(52)));
        up.GetNode().SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0.0f, 0.0f, 1.0f)));
        up.Tint = Theme::Good;
        Image& down = kit.AddIcon(line, "ArrowDown", "icon_arrow", Placement::Docked(Anchor::Right, {}, Vec2(52)));
        down.Tint = Theme::Bad;
        up.GetNode().SetActive(false);
        down.GetNode().SetActive(false);
        return &line.Add<StatView>(StatView::Parts{text, &up.GetNode(), &down.GetNode()});
    };
    // The order of these calls sets the order of the rows from top to bottom.
    StatView* attack = row("AttackRow", "stat_attack", "ATK_text");
    StatView* defence = row("DefenceRow", "stat_defense", "DEF_text");
    StatView* coins = row("CoinsRow", "icon_gold", "Gold_text");
    StatView* hp = row("HpRow", "stat_health", "HP_text");
    StatView* exp = row("ExpRow", "icon_star", "Exp_text");
    return {popup, attack, defence, coins, hp, exp, &bubble.GetRect()};
}

} // namespace Ember
