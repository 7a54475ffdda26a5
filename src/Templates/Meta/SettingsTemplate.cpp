#include "Templates/Meta/SettingsTemplate.h"

#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr Vec2 PanelSize{940, 1320};
constexpr Insets ContentMargins{56, 72, 56, 176};
constexpr float RowHeight = 140;
constexpr float RowGap = 18;

constexpr float ValueHeight = 64;
constexpr Insets ValueMargins{30, 14, 170, 0};
constexpr Vec2 CopiedSize{380, 48};
constexpr Vec2 LanguageSize{PanelSize.x - 224, Theme::TouchSize};
constexpr float CopiedGap = 4;        // over the value
constexpr float CopiedClearance = 12; // under the top of its row, whose shadow is 8 deep

// The first three rows are switches; the copy rows under them are taller, so that "Copied!" rises within its row and
// stops clear of its top edge.
constexpr int SwitchRows = 3;
constexpr float CopyRowHeight =
    ValueMargins.Bottom + ValueHeight + CopiedGap + CopiedSize.y + MetaSettingsPanel::CopiedRise + CopiedClearance;

float RowTop(int row) {
    const int copyRows = std::max(0, row - SwitchRows);
    return static_cast<float>(row - copyRows) * (RowHeight + RowGap) +
           static_cast<float>(copyRows) * (CopyRowHeight + RowGap);
}

Node& AddRow(Node& parent, const Kit& kit, std::string name, int row) {
    const float height = row < SwitchRows ? RowHeight : CopyRowHeight;
    return kit.AddImage(parent, std::move(name), "inset", Placement::TopStrip(height, {.Top = RowTop(row)})).GetNode();
}

/// "Copied!" is moved onto the pivot of the value that was copied, the middle of its strip's foot, and rises from
/// there. Its own pivot lies below and left of it, so that it shows over the value's right end, beside the caption,
/// and stays clear of the value and of the row above.
Placement CopiedPlacement() {
    const float rowWidth = PanelSize.x - ContentMargins.Total().x;
    const Vec2 valuePivot{ValueMargins.Left + (rowWidth - ValueMargins.Total().x) / 2, ValueMargins.Bottom};
    const Vec2 corner{rowWidth - ValueMargins.Right - CopiedSize.x, ValueMargins.Bottom + ValueHeight + CopiedGap};
    Placement place = Placement::Centered(CopiedSize);
    place.Pivot = (valuePivot - corner) / CopiedSize;
    return place;
}

/// A caption over a value, and a button that copies the value.
std::pair<TextLabel&, Button&> AddCopyRow(Node& parent, const Kit& kit, const std::string& name, std::string term,
                                          int row) {
    Node& line = AddRow(parent, kit, name + "Row", row);
    kit.AddLabel(line, "Caption", std::move(term), Theme::Caption().Sized(32).Left(),
                 Placement::TopStrip(48, {30, 0, 170, 14}));
    TextLabel& value = kit.AddText(line, name + "Text", Theme::Body().Sized(34).Left(),
                                   Placement::BottomStrip(ValueHeight, ValueMargins));
    Button& copy = kit.AddButton(line, name + "CopyButton", {.Tone = ButtonColor::Blue, .Icon = "icon_copy"},
                                 Placement::Docked(Anchor::Right, {-20, 0}, {130, Theme::TouchSize}))
                       .Click;
    return {value, copy};
}

MetaSettingsPanel::LanguageButton AddLanguage(Node& list, const Kit& kit, std::string code) {
    Image& face = kit.AddImage(list, "Language_" + code, "plate", Sized(LanguageSize.x, LanguageSize.y), Theme::Cream);
    Button& click = kit.MakeButton(face.GetNode());
    const std::string flag = "flag_" + code;
    kit.AddIcon(face.GetNode(), "Flag", flag, Placement::Docked(Anchor::Left, {30, 0}, {120, 84}));
    kit.AddLabel(face.GetNode(), "Name", "Language_" + code, Theme::Body().Sized(44).Left(),
                 Placement::Fill({180, 10, 30, 10}));
    return {click, face, kit.SpriteOf(flag)};
}

/// An icon over a label. A label of one line keeps to the middle of the face's lower part; a long name takes two lines
/// about the same middle, between its words, before it shrinks.
ButtonWidget AddLink(Node& row, const Kit& kit, std::string name, std::string_view icon, std::string term) {
    ButtonWidget link =
        kit.AddButton(row, std::move(name), {.Tone = ButtonColor::Blue, .Icon = std::string(icon)}, Sized(264, 176));
    link.Icon->GetRect().Place(Placement::At(Anchor::Top, {0, -10}, Vec2(92)));
    link.Label = &kit.AddLabel(link.Root, "Label", std::move(term), Theme::Small().Sized(32).WrappedAtWords(),
                               Placement::BottomStrip(72, {14, 16, 14, 0}));
    return link;
}

} // namespace

SettingsLook BuildSettings(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Button& main = kit.AddButton(root, "SettingsButton", {.Tone = ButtonColor::Blue, .Icon = "icon_gear"},
                                 Placement::Docked(Anchor::TopRight, {-24, -26}, Vec2(Theme::TouchSize)))
                       .Click;

    Node& blocker = kit.AddDim(root).GetNode();
    blocker.Add<OrderOverride>(HudOrder::Popup);
    Node& frame = kit.AddPanel(root, "SettingsPanel", "panel", Placement::Centered(PanelSize, {0, -20}));
    frame.Add<OrderOverride>(HudOrder::Popup);
    kit.AddRibbon(frame, "SettingsTitle", "Settings_title", Placement::At(Anchor::Top, {0, -16}, {700, 150}));
    Node& content = AddRect(frame, "Content", Placement::Fill(ContentMargins));

    // The same rows as the battle's settings.
    const SwitchView sound = AddSettingRow(content, kit, "Sound", "icon_sound", "hud_sound", RowTop(0));
    const SwitchView music = AddSettingRow(content, kit, "Music", "icon_music", "hud_music", RowTop(1));

    Node& language = AddRow(content, kit, "LanguageRow", 2);
    kit.AddIcon(language, "Icon", "icon_language", Placement::Docked(Anchor::Left, {24, 0}, Vec2(96)));
    kit.AddLabel(language, "Caption", "Settings_language", Theme::Body().Sized(46).Left(),
                 Placement::Fill({140, 16, 300, 16}));
    const ButtonWidget languages = kit.AddButton(language, "LanguagesButton", {.Tone = ButtonColor::Yellow},
                                                 Placement::Docked(Anchor::Right, {-20, 0}, {250, Theme::TouchSize}));
    languages.Label->GetNode().SetActive(false);
    Image& current = kit.AddIcon(languages.Root, "CurrentFlag", "flag_en", Placement::Centered({132, 92}, {-30, 6}));
    kit.AddIcon(languages.Root, "Open", "icon_arrow", Placement::Centered(Vec2(56), {74, 6}));

    auto [userId, copyId] = AddCopyRow(content, kit, "UserId", "Settings_player_id", 3);
    auto [version, copyVersion] = AddCopyRow(content, kit, "Version", "Settings_version", 4);
    TextLabel& copied = kit.AddLabel(content, "CopiedText", "Settings_copied",
                                     Theme::Heading().Sized(44).Tinted(Theme::Good).Right(), CopiedPlacement());

    Node& links = ::Ember::AddRow(content, "Links", Placement::BottomStrip(176), {.Spacing = 20});
    const ButtonWidget discord = AddLink(links, kit, "CommunityButton", "icon_chat", "Settings_community");
    const ButtonWidget privacy = AddLink(links, kit, "PrivacyButton", "icon_info", "Settings_privacy");
    const ButtonWidget terms = AddLink(links, kit, "TermsButton", "icon_check", "Settings_terms");
    MatchLabels(content, {discord.Label, privacy.Label, terms.Label});

    // Over the rows below the language, as a list that drops down: one panel, so that nothing behind shows or takes a
    // tap between its entries.
    constexpr Insets ListPadding{16, 14, 16, 12};
    constexpr float ListSpacing = 12;
    Node& list = kit.AddPanel(content, "LanguageList", "panel_dark",
                              Placement::TopStrip(3 * LanguageSize.y + 2 * ListSpacing + ListPadding.Total().y,
                                                  {-12, 0, -12, RowTop(3) - 10}));
    list.Add<LinearLayout>(LinearLayout::Direction::Column,
                           LinearLayout::Options{.Spacing = ListSpacing, .Padding = ListPadding, .Align = Anchor::Top});
    const MetaSettingsPanel::LanguageButton en = AddLanguage(list, kit, "en");
    const MetaSettingsPanel::LanguageButton ja = AddLanguage(list, kit, "ja");
    const MetaSettingsPanel::LanguageButton pt = AddLanguage(list, kit, "pt");

    Button& close =
        kit.AddButton(root, "CloseSettingsButton", {.Tone = ButtonColor::Red, .Icon = "icon_close"},
                      Placement::Centered(Vec2(Theme::TouchSize), {PanelSize.x / 2 - 70, PanelSize.y / 2 - 20 - 60}))
            .Click;
    close.GetNode().Add<OrderOverride>(HudOrder::Popup);

    MetaSettingsPanel::Parts parts{terms.Click, privacy.Click, languages.Click, discord.Click, en,          ja,
                                   pt,          Theme::Gold,   Theme::Cream,    current,       userId,      version,
                                   copied,      copyId,        copyVersion,     sound.Click,   music.Click, sound.On,
                                   sound.Off,   music.On,      music.Off};
    return {parts, frame, close, main, blocker};
}

} // namespace Ember
