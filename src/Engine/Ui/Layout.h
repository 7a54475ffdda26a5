#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Ui/UiElement.h"

#include <span>
#include <vector>

namespace Ember {

class TextLabel;

/// Sizes its node to what it holds, or places its active children. Layouts settle at the end of every step.
class Layout : public UiElement {
public:
    using UiElement::UiElement;

    /// Settles the layouts at and below a node now, for code that needs their result within the step.
    static void Rebuild(Node& root);
    static void Apply(std::span<Layout* const> layouts);

protected:
    /// Sets the node's own size. Inner layouts are measured first.
    virtual void Measure() = 0;
    /// Places the children. Outer layouts are arranged first.
    virtual void Arrange() {}

    /// The rectangles of the active children that take part.
    std::vector<RectTransform*> Items() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// How the layout of the parent treats a node.
class LayoutItem : public Component {
public:
    struct Options {
        bool Ignored = false;  // keeps its own placement, as a background does
        float Flexible = 0.0f; // when set, its share of the length that the fixed items leave
    };

    LayoutItem(Node& node, Options options) : Component(node), Settings(options) {}

    Options Settings;
};

/// A row from the left or a column from the top. Children keep their own sizes unless the options say otherwise.
class LinearLayout : public Layout {
public:
    enum class Direction { Row, Column };

    struct Options {
        float Spacing = 0.0f;
        Insets Padding;
        Vec2 Align = Anchor::Center;
        bool Stretch = false; // children are as high as the row, or as wide as the column
        bool Fit = false;     // the node is as long as its children
    };

    LinearLayout(Node& node, Direction direction, const Options& options)
        : Layout(node), Settings(options), _axis(static_cast<int>(direction)) {}

    Options Settings;

protected:
    void Measure() override;
    void Arrange() override;

private:
    /// Of the fixed items and the gaps between all.
    float FixedLength(std::span<RectTransform* const> items) const;

    int _axis;
};

/// Equal cells in rows, from the top left.
class GridLayout : public Layout {
public:
    struct Options {
        int Columns = 1;
        Vec2 CellSize{100.0f};
        Vec2 Spacing{0.0f};
        Insets Padding;
        Vec2 Align = Anchor::Top;
        bool Fit = false;          // the node is as high as its rows
        bool AlignLastRow = false; // a short last row is aligned by itself, and not under the first columns
    };

    GridLayout(Node& node, const Options& options) : Layout(node), Settings(options) {}

    Options Settings;

protected:
    void Measure() override;
    void Arrange() override;

private:
    Vec2 Extent(int columns, int count) const;
};

/// Makes its node as wide, or as high, as the text on it.
class TextFitter : public Layout {
public:
    enum class Axis { Width, Height };

    /// Beyond `limit` the text shrinks, if its style allows.
    explicit TextFitter(Node& node, Axis axis = Axis::Width, float limit = 1e6f)
        : Layout(node), _axis(static_cast<int>(axis)), _limit(limit) {}

protected:
    void Measure() override;

private:
    int _axis;
    float _limit;
};

/// Sets texts in one size, the largest at which each of them fits its rectangle, so that labels side by side match.
/// A text that is gone, hidden or empty has no say.
class TextSizeGroup : public Layout {
public:
    TextSizeGroup(Node& node, std::vector<Handle<TextLabel>> labels) : Layout(node), _labels(std::move(labels)) {}

protected:
    void Measure() override {}
    // Once the rectangles have their sizes.
    void Arrange() override;

private:
    std::vector<Handle<TextLabel>> _labels;
};

/// Shrinks its node evenly, about its pivot, until its rectangle fits in its parent's: content laid out for a tall
/// screen keeps its looks on a shorter one instead of running off it. It never enlarges the node.
class ShrinkToFit : public Layout {
public:
    using Layout::Layout;

protected:
    void Measure() override {}
    // Outer layouts are arranged first, so the parent has its size by now.
    void Arrange() override;
};

} // namespace Ember
