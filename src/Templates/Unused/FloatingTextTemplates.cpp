/*
 * Builds the texts that float over a battle, as damage numbers and status rows, and the plate for
 * the hits text. The two floating panels make a fixed set of items up front and return them with a
 * table from type to look, so that an item can be restyled for each text rather than built anew.
 */
#include "Templates/Unused/FloatingTextTemplates.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Templates/Kit.h"

namespace Ember {

DamagePanel::Parts BuildDamagePanel(Node& root, const Kit& kit) {
    RectOf(root);
    // Each look is a colour and a size. The normal hit's 52 is the size of Theme::Heading, which
    // the labels start with.
    DamagePanel::Parts parts{.Looks = {{DamageType::Normal, {Color::White(), 52.0f}},
                                       {DamageType::Crit, {Theme::Bad, 76.0f}},
                                       {DamageType::Rage, {Theme::Orange, 68.0f}}}};
    // Side by side, since one is still rising when the next appears.
    for (const float x : {-150.0f, 150.0f, -120.0f, 180.0f}) {
        // The offsets alternate between left and right and never repeat. The first two labels, 400
        // wide at -150 and 150, span -350 to 50 and -50 to 350, so only their outer margins
        // overlap and short numbers stay apart.
        TextLabel& text = kit.AddText(root, "Damage", Theme::Heading(), Placement::Centered({400, 110}, {x, 0}));
        parts.Items.emplace_back(text.GetNode().Add<EnemyDamage>(text));
    }
    return parts;
}

StatusPanel::Parts BuildStatusPanel(Node& root, const Kit& kit) {
    using enum ViewStatusType;
    RectOf(root);
    // The unqualified names are the enum's, which matters for `Gold`: alone it is the status,
    // while Theme::Gold is the colour.
    StatusPanel::Parts parts{.Looks = {{Heal, {"status_heal", Theme::Good}},
                                       {MaxHealth, {"status_max_health", Theme::Good}},
                                       {Defense, {"status_defense", Theme::Teal}},
                                       {Attack, {"status_attack", Theme::Orange}},
                                       {Dodge, {"status_dodge", Theme::Cream}},
                                       {Counter, {"status_counter", Theme::Cream}},
                                       {Crit, {"status_crit", Theme::Bad}},
                                       {Combo, {"status_combo", Theme::Highlight}},
                                       {Miss, {"status_miss", Theme::Cream}},
                                       {Exp, {"status_exp", Theme::Teal}},
                                       {Gold, {"status_gold", Theme::Gold}},
                                       {LevelUp, {"status_level_up", Theme::Highlight}},
                                       {Sacrifice, {"status_sacrifice", Theme::Purple}},
                                       {Damage, {"status_damage", Theme::Bad}},
                                       {Rage, {"status_rage", Theme::Orange}},
                                       {Ultimate, {"status_ultimate", Theme::Purple}},
                                       {InstantKill, {"status_instant_kill", Theme::Bad}},
                                       {InstantKillFail, {"status_instant_kill_fail", Theme::Cream}}}};
    for (int i = 0; i < 3; ++i) {
        // Unlike the damage labels, all three rows start at the same spot, 200 above the middle,
        // so two that appear together overlap until one has moved.
        Node& row = AddRow(root, "Status", Placement::Centered({900, 80}, {0, 200}), {.Spacing = 12.0f});
        TextLabel& text = kit.AddText(row, "StatusText", Theme::Heading(), Sized(0, 80));
        // The label is given no width of its own; the fitter sizes it to its text, so that the
        // arrows stand beside the words.
        text.GetNode().Add<TextFitter>();
        Image& up = kit.AddIcon(row, "ArrowUp", "icon_arrow", Sized(60, 60));
        Image& down = kit.AddIcon(row, "ArrowDown", "icon_arrow", Sized(60, 60));
        // Both arrows use one sprite that points down, and a negative y scale mirrors this one to
        // point up.
        up.GetNode().SetLocalScale({1.0f, -1.0f, 1.0f});
        parts.Items.emplace_back(row.Add<StatusItem>(StatusItem::Parts{text, up, down}));
    }
    return parts;
}

TextLabel& BuildHitsPanel(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Docked(Anchor::TopLeft, {30, -360}, {340, 96}));
    root.Add<CanvasGroup>();
    kit.AddImage(root, "Plate", "pill", {}, Theme::Dim);
    // The insets leave 340 - 48 = 292 by 96 - 16 = 80 for the text.
    return kit.AddText(root, "HitsText", Theme::Value(), Placement::Fill(Insets::Sides(24, 8)));
}

} // namespace Ember
