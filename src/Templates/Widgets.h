#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Templates/Theme.h"

#include <string>
#include <vector>

// What the kit is asked for and what it hands back. A part's node is named as its member is here.
namespace Ember {

class AnimatedClickButton;

/// Go, buy, sell, neutral, hero, locked.
enum class ButtonColor { Green, Yellow, Red, Blue, Purple, Grey };

struct ButtonLook {
    ButtonColor Tone = ButtonColor::Green;
    std::string Term{};      // of the label; none for a button that code labels
    std::string Icon{};      // left of the label; alone when there is neither term nor price
    std::string PriceIcon{}; // adds a price in this currency, under the label if there is a term
    bool Animated = false;   // bounces and vibrates
    bool Wrapped = false;    // a long label takes a second line, broken between words, before it shrinks
};

struct ButtonWidget {
    Node& Root;
    Button& Click;
    Image& Face;
    TextLabel* Label = nullptr; // none on a button with only an icon or only a price
    Image* Icon = nullptr;
    TextLabel* Price = nullptr;
    AnimatedClickButton* Animated = nullptr;
};

struct WindowLook {
    std::string TitleTerm{};
    Vec2 Size{920.0f, 1000.0f};
    std::string Ribbon = "ribbon_blue";
    bool Closable = true;
    Color Shade = Theme::Dim; // clear for a window that opens over the blocking background
};

struct WindowWidget {
    Button& Dim;   // the rest of the screen
    Node& Frame;   // everything but the dim: the node to animate
    Node& Content; // the parchment under the title: 112 narrower and 176 lower than the frame
    TextLabel& Title;
    Button* CloseButton;
};

/// An icon and a number.
struct AmountWidget {
    Node& Root;
    Image& Icon;
    TextLabel& Value;
};

struct BarWidget {
    Node& Root;
    Slider& Progress; // 0..1 and empty at first
    Image& Fill;
    TextLabel& Label;
};

/// Its controller shows either `On` or `Off`; it starts on.
struct ToggleWidget {
    Node& Root;
    Button& Click;
    Node& On;
    Node& Off;
};

struct CardWidget {
    Node& Root;
    Image& Background;
    Image& Portrait; // shows the placeholder until it is given a picture
    Image& Frame;    // white: tint it with the rarity's colour
};

struct BadgeWidget {
    Node& Root;
    TextLabel& Label;
};

struct ScrollWidget {
    Node& Root;
    ScrollView& View;
    Node& Content; // grows with its children
};

// Containers. They draw nothing, and so need no kit.

Node& AddRow(Node& parent, std::string name, const Placement& place, const LinearLayout::Options& options = {});
Node& AddColumn(Node& parent, std::string name, const Placement& place, const LinearLayout::Options& options = {});
Node& AddGrid(Node& parent, std::string name, const Placement& place, const GridLayout::Options& options);

ScrollWidget AddScrollRow(Node& parent, std::string name, const Placement& place, LinearLayout::Options options = {});
ScrollWidget AddScrollColumn(Node& parent, std::string name, const Placement& place,
                             LinearLayout::Options options = {});
ScrollWidget AddScrollGrid(Node& parent, std::string name, const Placement& place, GridLayout::Options options);

/// Labels side by side, as those of buttons in a row: they take one size, the largest at which each fits. `holder` is
/// shown whenever they are, as their common parent is.
void MatchLabels(Node& holder, const std::vector<TextLabel*>& labels);

/// The placement of a child that its parent's layout puts in place.
inline Placement Sized(float width, float height) {
    return Placement::Centered({width, height});
}

} // namespace Ember
