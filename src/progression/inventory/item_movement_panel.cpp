/*
 * Pays out an amount of currency as flying icons. MoveItem copies the source picture, throws each
 * copy to a random point near it and starts FlyToCounter, which waits out the burst, sends the
 * icons to the counter nearest first and pays each share on landing. The caller's action comes
 * last. CardChestVisual stands apart from this and just fills in its picture and texts.
 */
#include "progression/inventory/item_movement_panel.h"

#include <algorithm>

#include "core/economy/economy_manager.h"
#include "core/layers.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr int kIconSortingOrder = 4;
constexpr float kLeastScatter = 0.75f;
constexpr float kShortestBurst = 0.25f;
constexpr float kLongestBurst = 0.35f;
// Equal to kLongestBurst, so no icon is still bursting when its flight starts; change the two
// together.
constexpr float kBurstWait = 0.35f;
constexpr float kArrivalStagger = 0.05f;
constexpr float kFlightTime = 0.5f;

// Draws from the surrounding cube until a point falls inside the ball, which spreads the points
// evenly. About half the draws succeed, so the loop is short.
Vec3 InsideUnitSphere() {
    while (true) {
        const float x = VisualRandom().Range(-1, 1);
        const float y = VisualRandom().Range(-1, 1);
        const float z = VisualRandom().Range(-1, 1);
        if (x * x + y * y + z * z <= 1) return {x, y, z};
    }
}

// What icon `index` of `count` pays: the shares are whole and add up to the whole amount, so rounding loses nothing.
float ShareOf(float amount, int index, int count) {
    // For an amount of 10 and three icons the running totals 3.33, 6.67 and 10 round to 3, 7 and
    // 10, so the shares are 3, 4 and 3.
    return Round(amount * static_cast<float>(index + 1) / static_cast<float>(count)) -
           Round(amount * static_cast<float>(index) / static_cast<float>(count));
}

}  // namespace

void ItemMovementPanel::MoveItem(const Image& baseImage, ItemType itemType, float amount, float radiusMultiplier,
                                 float sizeMultiplier, std::function<void()> action) {
    // A small amount gets one icon for each unit, so 7 makes seven icons. Zero or less makes none,
    // and the action then still runs after the wait.
    const int count = amount < kIconsForLargeAmounts ? std::max(RoundToInt(amount), 0)
                                                     : VisualRandom().Int(kIconsForLargeAmounts, kMostIcons + 1);
    std::vector<Flight> flights;
    for (int index = 0; index < count; ++index) {
        SceneObject& icon = CopyOf(baseImage, sizeMultiplier);
        const float scatter = VisualRandom().Range(kLeastScatter, 1) * radius * radiusMultiplier;
        const Vec3 midpoint = icon.Position() + InsideUnitSphere() * scatter;
        Tweens::Move(icon, midpoint, VisualRandom().Range(kShortestBurst, kLongestBurst)).SetEase(Ease::OutSine);
        flights.push_back({icon, midpoint});
    }
    Start(FlyToCounter(std::move(flights), itemType, amount, std::move(action)));
}

SceneObject& ItemMovementPanel::CopyOf(const Image& baseImage, float sizeMultiplier) {
    const SceneObject& base = baseImage.Object();
    SceneObject& icon = Object().AddChild(base.name);
    auto& rect = icon.Add<UiRect>();
    if (const Ref<UiRect> baseRect = base.Get<UiRect>()) rect.SetSize(baseRect->Size());
    auto& canvas = icon.Add<Canvas>();
    canvas.sortingLayer = SortingLayers::Canvas;
    canvas.sortingOrder = kIconSortingOrder;
    auto& image = icon.Add<Image>();
    image.sprite = baseImage.sprite;
    image.preserveAspect = baseImage.preserveAspect;
    image.color = baseImage.color;
    icon.SetLocalScale(base.LocalScale() * sizeMultiplier);
    // Set in world space, because the copy hangs under this panel and not under the picture's own
    // parent.
    icon.SetPosition(base.Position());
    return icon;
}

// The parameters are taken by value because the routine runs on after MoveItem has returned, when
// references to its locals would dangle.
Routine ItemMovementPanel::FlyToCounter(std::vector<Flight> flights, ItemType itemType, float amount,
                                        std::function<void()> action) {
    co_await Seconds(kBurstWait);
    Item& item = EconomyManager::Instance()->GetItem(itemType);
    Ref<SceneObject> counter;
    if (!item.currencyTexts.empty() && item.currencyTexts.front())
        counter = item.currencyTexts.front()->Object().Parent();
    // Without a counter on screen the icons fly to this panel and still pay.
    const Vec3 target = counter ? counter->Position() : Object().Position();
    // Sorted by where the burst leaves each icon. The order sets both the start delay and the
    // share: the nearest goes first, and the fourteenth starts 0.65 seconds later.
    std::ranges::stable_sort(flights, {}, [&](const Flight& flight) { return Distance(flight.midpoint, target); });

    const int count = Count(flights);
    std::vector<Tween> arrivals;
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> icon = flights[index].icon;
        if (!icon) continue;
        const float share = ShareOf(amount, index, count);
        arrivals.push_back(Tweens::Move(*icon, target, kFlightTime)
                               .SetEase(Ease::InBack)
                               .SetDelay(kArrivalStagger * static_cast<float>(index))
                               .OnComplete(this, [icon, itemType, share] {
                                   EconomyManager::Instance()->GetItem(itemType).Change(share, false);
                                   if (icon) icon->Destroy();
                               }));
    }
    // With no flights the list is empty and the condition holds at once.
    co_await Until([&] { return std::ranges::none_of(arrivals, [](Tween tween) { return bool(tween); }); });
    if (action) action();
}

void CardChestVisual::Initiliaze(Sprite sprite, float count, std::string name) {
    cardSprite->sprite = std::move(sprite);
    amountText->text = fmt::format("+{:.0f}", count);
    nameText->text = std::move(name);
}
