/*
 * Builds one reward slot as a set of scene objects and hands every piece that changes later to a
 * DailyFreeRewardFrame, which switches between them. Furnish does the work on an object that
 * already exists: RewardFrame gives it a new child at once, while RewardFrameTemplate keeps it for
 * objects made later.
 */
#include "content/liveops/reward_frame.h"

#include "content/core/currency_art.h"
#include "content/widgets/kit.h"

namespace {

constexpr float kPathWidth = 12;

// It spans only the gap, so it is never drawn over a neighbour.
void AddConnector(DailyFreeRewardFrame& frame, const RewardFrameStyle& style) {
    // With the default size {200, 230} and a step of {240, 0}, the difference is {40, -230}; the
    // lower bound of 12 turns that into a bar 40 long and 12 thick.
    const Vec2 size = glm::max(glm::abs(style.toNextSlot) - style.size, kPathWidth);
    const Vec2 middle = style.toNextSlot / 2.0f;
    frame.pathImage = Picture(frame.Object(), "Path", {}).Size(size.x, size.y).At(middle.x, middle.y);
    frame.pathTakenColor = Palette::Green;
    frame.pathLockColor = Palette::Edge;
}

void AddCardInfoButton(DailyFreeRewardFrame& frame) {
    // The tap area covers the whole slot, though the disc in the corner is all that marks it. It
    // starts hidden.
    auto button = TapArea(frame.Object(), "CardInfo").Fill().Hidden();
    auto disc = Icon(*button.face, "Disc", "ui/disc", 52, Palette::Space).At(Anchor::TopRight, -18, -18);
    Icon(disc, "Icon", "icons/info", 52, Palette::Cyan);
    frame.cardInfoTransform = button;
    frame.openCardInformationButton = button.OnClick(frame, &DailyFreeRewardFrame::OpenCardInformationPanel);
}

DailyFreeRewardFrame& Furnish(SceneObject& object, const RewardFrameStyle& style) {
    auto& frame = AsBox(object).Size(style.size.x, style.size.y).Add<DailyFreeRewardFrame>();
    if (style.toNextSlot != Vec2()) AddConnector(frame, style);

    auto slot = RewardSlot(object, "Slot", style.accent, style.trophyIcon).Fill();
    frame.frameImage = slot;
    frame.icon = slot.icon;
    frame.amountText = slot.label;
    for (ItemType type : {ItemType::Coin, ItemType::Gem, ItemType::BossCell, ItemType::ReviveSkipIt})
        frame.currencyLooks[type] = {CurrencyIcon(type)};
    frame.cardLook = {"currency/card"};
    frame.avaibleLook = {"ui/card", style.accent};
    frame.lockLook = {"ui/card", Palette::Dim};
    frame.takenLook = {"ui/card", Palette::Green};

    frame.blackTransform = Picture(object, "Veil", "ui/solid", kBlack).Fill().Hidden();
    frame.lockImageTransform = Icon(object, "Lock", "icons/lock", 46).At(Anchor::TopLeft, 38, -38).Hidden();
    frame.claimImage = Icon(object, "Taken", "icons/check", style.size.x * 0.5f, Palette::Green).Hidden();
    if (style.cardInfoButton) AddCardInfoButton(frame);
    return frame;
}

}  // namespace

Widget<DailyFreeRewardFrame> RewardFrame(SceneObject& parent, std::string name, const RewardFrameStyle& style) {
    return Widget(Furnish(parent.AddChild(std::move(name)), style));
}

// The style is captured by value, since the caller's style, or the default temporary, may be gone
// when the template runs.
Template RewardFrameTemplate(std::string name, const RewardFrameStyle& style) {
    return {std::move(name), [style](SceneObject& object) { Furnish(object, style); }};
}
