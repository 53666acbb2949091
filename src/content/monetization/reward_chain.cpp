// The paid reward chain's panel, its two frame templates and its data.
#include "content/liveops/reward_frame.h"
#include "content/monetization/store.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "monetization/store/chain/endless_reward_controller.h"
#include "monetization/store/chain/endless_reward_frame.h"

namespace {

constexpr Vec2 kFrameSize{880, 330};
// With frames 330 high this leaves a gap of 20 between neighbours.
constexpr float kSlotSpacing = 350;  // from the centre of one place to the next
constexpr int kSlots = 3;
constexpr Color kFreeColor = Palette::Cyan;
constexpr Color kPaidColor = Palette::Gold;

// Keeps the order of the data: each entry of "frames" is a list of rewards and becomes one
// FrameRewards.
EndlessRewardData ReadChain() {
    EndlessRewardData data;
    for (const Json& entry : Assets::Data("reward_chain").At("frames").Items()) {
        FrameRewards frame;
        for (const Json& reward : entry.Items()) frame.rewards.push_back(EndlessReward::FromJson(reward));
        data.frameRewards.push_back(std::move(frame));
    }
    return data;
}

// The faded button of a frame, in a group of its own so that the frame can dim it.
ButtonWidget FadingButton(EndlessRewardFrame& frame, bool paid) {
    SceneObject& object = frame.Object();
    ButtonWidget button = paid ? PriceButton(object, "Buy", {}, Palette::Gold).Size(250, 120)
                               : SolidButton(object, "Claim", Tr("Generic.Claim")).Size(250, 120);
    button.At(Anchor::Right, -150, -20);
    auto& group = button.Add<CanvasGroup>();
    // Only the fields of the frame's own kind are set: a paid frame has no claim button and a free
    // one has no purchase button or price text. Code that uses a frame has to know which kind it
    // holds.
    if (paid) {
        frame.iapPurchaseButton = button;
        frame.iapButtonCanvasGroup = group;
        frame.priceText = button.label;
        frame.iapButtonHolder = button;
    } else {
        frame.claimButton = button;
        frame.claimButtonCanvasGroup = group;
    }
    return button;
}

// Runs as the builder of a template, so it sizes and fills the object it is given instead of
// adding a child for the frame.
void BuildFrame(SceneObject& object, bool paid) {
    const Color accent = paid ? kPaidColor : kFreeColor;
    AsBox(object).Size(kFrameSize.x, kFrameSize.y);
    Card(object, "Plate", accent).Fill();
    auto& frame = object.Add<EndlessRewardFrame>();
    // Three slots stay clear of the button on the right.
    auto row = Row(object, "Rewards", 16).Size(560, 230).At(Anchor::Left, 310, -10);
    // Each template gets three places, whatever the data holds. They take 3 x 170 + 2 x 16 = 542
    // of the row's 560. The row ends 590 from the left and the button starts at 605, so wider
    // slots would run into it.
    for (int index = 0; index < kSlots; ++index) {
        frame.rewardFrames.push_back(RewardFrame(row, fmt::format("Reward{}", index + 1),
                                                 {.size = {170, 200}, .accent = accent, .cardInfoButton = false}));
    }
    Label(object, "Kind", Tr(paid ? "Chain.Paid" : "Chain.Free"), 32, accent)
        .Size(240, 44)
        .At(Anchor::TopRight, -150, -44);
    FadingButton(frame, paid);
    auto lock = Box(object, "Lock").Fill().Hidden();
    Picture(lock, "Veil", "ui/card", Palette::Space.WithAlpha(0.45f)).Fill();
    // Same size and position as the button made in FadingButton, so the lock covers it exactly.
    // Move or resize the two together.
    auto plate = Card(lock, "Plate", Palette::Dim).Size(250, 120).At(Anchor::Right, -150, -20);
    Icon(plate, "Icon", "icons/lock", 64, Palette::Dim);
    frame.lockTransform = lock;
}

// An empty box that only marks where a frame can stand; it has a frame's size.
Widget<UiRect> Place(SceneObject& content, std::string name, float y) {
    return Box(content, std::move(name)).Size(kFrameSize.x, kFrameSize.y).At(Anchor::Center, 0, y);
}

}  // namespace

void BuildRewardChain(MainScene& scene) {
    auto& chain = scene.AddManager<EndlessRewardController>();
    chain.rewardData = ReadChain();
    // The builders capture nothing, so they can still run after this function has returned.
    chain.freeFramePrefab = {"ChainFreeFrame", [](SceneObject& object) { BuildFrame(object, false); }};
    chain.paidFramePrefab = {"ChainPaidFrame", [](SceneObject& object) { BuildFrame(object, true); }};

    auto button =
        FeatureButton(scene.leftFeatures, "RewardChainButton", Tr("Chain.Button"), "icons/chain", kPaidColor).Hidden();
    chain.openButton = button;
    chain.notificationDot = button.badge;

    auto popUp = PopUp(scene.popUps, "RewardChain", Tr("Chain.Title"), {980, 1480}, kPaidColor, Closing::ByRules);
    chain.panelTransform = popUp;
    chain.closeButton = popUp.close;
    SceneObject& body = *popUp.body;
    Label(body, "Hint", Tr("Chain.Hint"), 34, Palette::Dim).Size(880, 60).At(Anchor::Top, 0, -50);
    auto timer = Timer(body).Size(520, 64).At(Anchor::Top, 0, -130);
    chain.timerText = timer.label;

    // The window is 1050 high, room for three frames. Subtracting half of that from -200 keeps its
    // top edge at 200 below the body's top, even if the spacing changes.
    auto content =
        Box(body, "Chain").Size(kFrameSize.x, 3 * kSlotSpacing).At(Anchor::Top, 0, -200 - 1.5f * kSlotSpacing);
    // Clips what lies outside the three visible places. The window reaches 525 from its centre,
    // while a frame at FadeOut spans 535 to 865 and one at FadeIn mirrors it below, so both are
    // out of sight.
    content.Add<ClipRect>();
    chain.contentTransform = content;
    // Five places, 350 apart, from 700 down to -700. They are children of the content, so a frame
    // under the same parent can use their positions directly.
    chain.fadeOutPosition = Place(content, "FadeOut", 2 * kSlotSpacing);
    chain.topPosition = Place(content, "Top", kSlotSpacing);
    chain.middlePosition = Place(content, "Middle", 0);
    chain.bottomPosition = Place(content, "Bottom", -kSlotSpacing);
    chain.fadeInPosition = Place(content, "FadeIn", -2 * kSlotSpacing);
}
