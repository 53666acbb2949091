/*
 * Sizes and places the children of the enabled layout groups, pass by pass, from a per-launch
 * list. A linear group measures its children, fits itself to them if asked, shares out what room
 * is left and then places them; a grid goes straight from the count to the cells. A parent
 * arranges a child group as soon as it has sized it, and the stamp left by Arrange lets the main
 * loop skip that child.
 */
#include "engine/ui/layout.h"

#include "engine/scene/faults.h"
#include "engine/scene/per_launch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kTolerance = 0.01f;  // canvas units

struct LiveGroups {
    std::vector<LayoutGroup*> groups;
    bool sorted = true;  // outermost first, since a group's room may depend on those above it
    std::int64_t pass = 0;
};

bool Differ(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) > kTolerance || std::abs(a.y - b.y) > kTolerance;
}

void ArrangeGroupOn(const UiRect& rect) {
    // Does not look at the pass, because a group can need arranging twice in one: once to be
    // measured and again after its size has changed.
    if (Ref<LayoutGroup> group = rect.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

Vec2 Total(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

void LayoutGroup::ArrangeAllLive() {
    LiveGroups& all = PerLaunch<LiveGroups>();
    // The flag is set before any group is arranged, so a change made during this pass marks the
    // list for sorting in the next.
    if (!std::exchange(all.sorted, true)) {
        for (LayoutGroup* group : all.groups) group->depth = DepthOf(group->Object());
        std::ranges::stable_sort(all.groups, {}, &LayoutGroup::depth);
    }
    ++all.pass;
    for (LayoutGroup* group : all.groups) {
        if (group->lastPass != all.pass) Faults::Guard(typeid(*group), [&] { group->Arrange(); });
    }
}

void LayoutGroup::Arrange() {
    lastPass = PerLaunch<LiveGroups>().pass;
    ArrangeChildren();
}

void LayoutGroup::OnEnabled() {
    PerLaunch<LiveGroups>().groups.push_back(this);
    PerLaunch<LiveGroups>().sorted = false;
}

void LayoutGroup::OnDisabled() {
    std::erase(PerLaunch<LiveGroups>().groups, this);
}

void LayoutGroup::OnPlacementChanged() {
    PerLaunch<LiveGroups>().sorted = false;
}

UiRect* LayoutGroup::Arranged(const SceneObject& child) {
    if (!child.ActiveSelf() || child.IsBeingDestroyed()) return nullptr;
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    return element && element->ignore ? nullptr : child.Get<UiRect>().Get();
}

void LayoutGroup::Resize(UiRect& child, Vec2 size) {
    // Differences within the tolerance are ignored, so rounding does not set sizes anew at every
    // pass.
    if (Differ(child.Size(), size)) child.SetSize(size);
}

void LayoutGroup::Place(UiRect& child, Vec2 topLeft) {
    SceneObject& object = child.Object();
    const Bounds bounds = child.LocalBounds();
    // Turns the wanted top left corner into a position for the object's origin. A child of 100 x
    // 40 with its origin in the middle, placed at (0, 0), goes to (50, -20).
    const Vec2 place = topLeft - Vec2(bounds.min.x, bounds.max.y);
    const bool samePlace = child.layoutPlace && !Differ(*child.layoutPlace, place);
    child.layoutPlace = place;
    if (!Differ(object.LocalPosition().Flat(), place)) return;
    // While its place in the layout stays the same, a tweened child is left to its tween. When the
    // place changes, the child is moved there even if a tween is running.
    if (samePlace && (Tweens::IsTweening(object) || Tweens::IsTweening(child))) return;
    child.SetAnchoredPosition(place - child.AnchorPoint());
}

Vec2 LayoutGroup::Room() const {
    return Get<UiRect>()->Size() - Total(padding);
}

void LayoutGroup::Fit(Vec2 blockSize) {
    if (!fitWidth && !fitHeight) return;
    UiRect& rect = *Get<UiRect>();
    const Vec2 fitted = blockSize + Total(padding);
    Resize(rect, {fitWidth ? fitted.x : rect.Size().x, fitHeight ? fitted.y : rect.Size().y});
}

Vec2 LayoutGroup::TopLeftOf(Vec2 blockSize) const {
    const Bounds bounds = Get<UiRect>()->LocalBounds();
    // Alignment runs from 0 at the left and bottom to 1 at the right and top. With a height of
    // 100, no padding and a block of 40, the block's top is at 40 for 0 and at 100 for 1.
    const Vec2 spare = bounds.Size() - Total(padding) - blockSize;
    return bounds.min + Vec2(padding.left, padding.bottom + blockSize.y) + spare * alignment;
}

void LinearLayout::ArrangeChildren() {
    const int along = Along();
    const int across = 1 - along;

    items.clear();
    for (const SceneObject* child : Object().Children()) {
        if (UiRect* rect = Arranged(*child)) items.push_back(Measure(*rect));
    }
    // Fitting comes first because it changes the room. Along a fitted axis the room then equals
    // the block, and nothing is left to share out.
    Fit(BlockSize());
    ShareOut(Room()[along] - BlockSize()[along]);

    const Vec2 block = BlockSize();
    Vec2 cursor = TopLeftOf(block);
    for (const Item& item : items) {
        if (Differ(item.rect->Size(), item.size)) {
            item.rect->SetSize(item.size);
            ArrangeGroupOn(*item.rect);
        }
        const float slack = block[across] - item.size[across];
        if (direction == Direction::Row) {
            // Y points up, so a top alignment of 1 moves the child down by nothing and 0 by the
            // whole slack.
            Place(*item.rect, cursor - Vec2(0, slack * (1 - alignment.y)));
            cursor.x += item.size.x + spacing;
        } else {
            Place(*item.rect, cursor + Vec2(slack * alignment.x, 0));
            cursor.y -= item.size.y + spacing;
        }
    }
}

LinearLayout::Item LinearLayout::Measure(UiRect& child) const {
    const int along = Along();
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    const Vec2 preferred = element ? Vec2(element->preferredWidth, element->preferredHeight) : Vec2(-1, -1);

    // The size across comes first: a text or a group may need more room along the layout because of it.
    Vec2 size = child.Size();
    if (stretchAcross) {
        size[1 - along] = Room()[1 - along];
    } else if (preferred[1 - along] >= 0) {
        // A negative preferred size means none is set, and the child keeps the size it has.
        size[1 - along] = preferred[1 - along];
    }
    Resize(child, size);
    // A child group may fit itself to its own children here, so its size is read only afterwards.
    ArrangeGroupOn(child);

    Item item{.rect = &child, .size = child.Size()};
    if (!element) return item;
    item.flexible = std::max(element->flexible, 0.0f);
    if (const Ref<Text> text = element->fitText ? child.Get<Text>() : nullptr) {
        item.squeezable = direction == Direction::Row;
        // In a row a text asks for its width on one line and may be squeezed. In a column it asks
        // for the height it needs at the width just set, and is not squeezed.
        item.size[along] = item.squeezable ? text->UnwrappedWidth() : text->PreferredSize().y;
    } else if (preferred[along] >= 0 || item.flexible > 0) {
        // A flexible child without a preferred size starts from 0. Its present size holds the
        // share from the last pass, and counting that would keep it from shrinking with the room.
        item.size[along] = std::max(preferred[along], 0.0f);
    }
    return item;
}

// Spare room goes to the flexible children; a lack of it is taken from the texts, which can shrink.
void LinearLayout::ShareOut(float spare) {
    const int along = Along();
    const auto share = [&](const Item& item) {
        // Spare room of 60 for flexible values 1 and 2 is split into 20 and 40. If 30 is lacking,
        // texts of 100 and 200 shrink in proportion to 90 and 180.
        return spare > 0 ? item.flexible : item.squeezable ? item.size[along] : 0;
    };
    float shares = 0;
    for (const Item& item : items) shares += share(item);
    if (shares <= 0 || std::abs(spare) < kTolerance) return;
    // If more is lacking than the texts have, they stop at 0 and the block runs over the room.
    for (Item& item : items) item.size[along] = std::max(item.size[along] + spare * share(item) / shares, 0.0f);
}

Vec2 LinearLayout::BlockSize() const {
    const int along = Along();
    Vec2 block;
    for (const Item& item : items) {
        block[along] += item.size[along];
        block[1 - along] = std::max(block[1 - along], item.size[1 - along]);
    }
    // Without the lower limit, a layout with no children would have a size of minus one spacing.
    block[along] += spacing * std::max(Count(items) - 1, 0);
    return block;
}

void GridLayout::ArrangeChildren() {
    const int count = static_cast<int>(
        std::ranges::count_if(Object().Children(), [](const SceneObject* child) { return Arranged(*child); }));
    // At least one column, since the count is divided by it.
    const int perRow = std::max(columns, 1);
    const Vec2 pitch = cellSize + spacing;
    // Rows are rounded up: 7 children in 3 columns take 3 rows. With cells of 100 and a spacing of
    // 10 the block is 3 * 110 - 10 = 320 wide.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    const Vec2 block = count > 0 ? cells * pitch - spacing : Vec2();
    Fit(block);

    const Vec2 topLeft = TopLeftOf(block);
    int index = 0;
    for (const SceneObject* child : Object().Children()) {
        UiRect* rect = Arranged(*child);
        if (!rect) continue;
        Resize(*rect, cellSize);
        ArrangeGroupOn(*rect);
        // With 3 to a row, index 4 falls in column 1 and row 1: one pitch to the right and one
        // down.
        Place(*rect, topLeft + pitch * Vec2(index % perRow, -(index / perRow)));
        ++index;
    }
}
