/*
 * Keeps power-up counts in the save and runs the look of the shop. A frame follows the gem balance
 * through OnItemAmountChanged; its OnEnabled sets a hidden starting pose that DoAnimation then
 * plays back to rest. The panel chooses between two gem offers each time it is enabled. The header
 * sends its arrows out from a queue, and each arrow rejoins the queue when its fade is over.
 */
#include "skills/power_ups/power_up_shop.h"

#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_frame.h"
#include "publisher_sdk/pellory.h"
#include "services/ad_frequency_configuration.h"

namespace {
constexpr float kFrameWait = 0.2f;
constexpr float kCostSlide = 120;
constexpr float kArrowHeight = -3;
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0, 0, 1};

std::string CountKey(std::string_view name) {
    // The name is part of the save key, so renaming a power-up starts its count again from 0.
    return fmt::format("{}_PowerUpCount", name);
}
}  // namespace

int PowerUpInfo::PowerUpCount() const {
    if (!Save::Has(CountKey(name))) Save::SetInt(CountKey(name), 0);
    return Save::GetInt(CountKey(name));
}

void PowerUpInfo::SetPowerUpCount(int count) const {
    Save::SetInt(CountKey(name), count);
}

Routine PowerUpManager::ShowPowerUpFrames() {
    co_await Seconds(kFrameWait);
}

void PowerUpFrame::OnCreated() {
    button = Get<Button>();
    // The event only tells of later changes, so the first state is set by hand, after the button
    // is fetched because BuyControl writes to it.
    BuyControl();
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &PowerUpFrame::BuyControl);
    if (button) button->OnClick.Add(this, [] { PowerUpManager::Instance(); });
}

void PowerUpFrame::BuyControl() {
    const bool affordable = EconomyManager::Instance()->GetItem(ItemType::Gem).CanIBuy(kPrice);
    if (costText) costText->color = affordable ? kAffordable : kTooDear;
    if (button) button->interactable = affordable;
}

void PowerUpFrame::OnEnabled() {
    Object().SetLocalScale(0);
    if (gemIcon) gemIcon->SetLocalScale(0);
    if (!costText) return;
    costText->color.a = 0;
    // The shift is relative to where the cost stands now: from x = 10 it goes to 130, and
    // DoAnimation takes the same 120 off again. Each enable therefore needs one DoAnimation before
    // the next.
    if (auto cost = costText->Get<UiRect>()) cost->SetAnchoredPosition(cost->AnchoredPosition() + Vec2{kCostSlide, 0});
}

void PowerUpFrame::Initialize(PowerUpInfo info) {
    powerUpInfo = std::move(info);
    // `info` has been moved from by now, so the icon is read from the member.
    SetIcon(powerUpInfo);
    if (powerUpName) powerUpName->text = Localization::GetTranslation(ConvertToLocalizationKey(powerUpInfo.name));
}

void PowerUpFrame::SetIcon(const PowerUpInfo& info) {
    if (!powerUpImageHolder || !info.spritePrefab) return;
    SceneObject& icon = Instantiate(info.spritePrefab, powerUpImageHolder);
    icon.SetLocalScale(1);
    if (auto rect = icon.Get<UiRect>()) {
        rect->SetPivot({0.5f, 0.5f});
        // Anchors in opposite corners with no size delta or offset stretch the icon over the whole
        // holder, whatever size its template had.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({});
        rect->SetAnchoredPosition({});
    }
    // The stretched rectangle would otherwise distort a picture of other proportions.
    if (auto image = icon.Get<Image>()) image->preserveAspect = true;
}

std::string PowerUpFrame::ConvertToLocalizationKey(std::string_view powerUpName) {
    // "Extra Health" becomes "Power_Ups_Extra_Health".
    std::string key = "Power_Ups_" + std::string(powerUpName);
    std::ranges::replace(key, ' ', '_');
    return key;
}

void PowerUpFrame::DoAnimation() {
    Object().SetLocalScale(0);
    // The steps run one after another: 0.2 s up to 1.25, a rest of 0.05 s, 0.3 s back to 1, then
    // 0.3 s each for the gem and the cost, 1.15 s in all.
    Tween sequence = Tweens::Sequence(this)
                         .Append(Tweens::Scale(Object(), 1.25f, 0.2f).SetEase(Ease::OutQuint))
                         .AppendInterval(0.05f)
                         .Append(Tweens::Scale(Object(), 1, 0.3f).SetEase(Ease::OutBack));
    if (gemIcon) sequence.Append(Tweens::Scale(*gemIcon, 1, 0.3f).SetEase(Ease::OutBack));
    if (!costText) return;
    sequence.Append(Tweens::Fade(*costText, 1, 0.3f));
    // Joined, the slide runs together with the fade. Its goal is worked out now, from the shifted
    // position.
    if (auto cost = costText->Get<UiRect>())
        sequence.Join(cost->MoveTo(cost->AnchoredPosition() - Vec2{kCostSlide, 0}, 0.3f).SetEase(Ease::OutBack));
}

void PowerUpPanel::OnEnabled() {
    const auto& ads = Pellory::GetItemOrDefault<AdFrequencyConfiguration>();
    // Without the saved flag, a delay of 30 seconds still shows the plain frame and 31 shows the
    // other one.
    const bool plainFrame =
        ads.delayInSecondsBetweenInterstitialAds <= 30 || Save::GetFlag(AdsControlManager::kNoForcedAdsKey);
    SetShown(gemIAPFrame, plainFrame);
    SetShown(gemIAPFrameWithFS, !plainFrame);
    if (GameManager::Instance()->gameType == GameType::SNAKE && !powerUpFrames.empty())
        SetShown(powerUpFrames.front(), false);
}

void PowerUpHeaderAnimation::OnCreated() {
    for (const Ref<Image>& image : images) arrowPool.push_back(image);
}

void PowerUpHeaderAnimation::OnEnabled() {
    // SendArrow uses both ends without checking them, so the lane starts only when they are set.
    if (leftStart && leftEnd && !images.empty()) Start(RunLane());
}

Routine PowerUpHeaderAnimation::RunLane() {
    while (true) {
        // With the default times an arrow is under way for 1.5 s and one is due every 0.5 s, so
        // about three travel at once. With fewer images the pool runs empty and that beat is
        // skipped.
        if (!arrowPool.empty()) {
            Ref<Image> arrow = arrowPool.front();
            arrowPool.pop_front();
            SendArrow(arrow);
        }
        // Waits in real time, to match the unscaled tweens, so the arrows keep running when game
        // time is slowed or stopped.
        co_await Realtime(arrowFrequency);
    }
}

void PowerUpHeaderAnimation::SendArrow(Ref<Image> arrow) {
    if (!arrow) return;
    SceneObject& object = arrow->Object();
    object.SetActive(true);
    object.SetLocalPosition({leftStart->LocalPosition().x, kArrowHeight});
    Tweens::MoveLocalX(object, leftEnd->LocalPosition().x, moveDuration).SetEase(Ease::Linear).Unscaled();
    // The arrow is clear again at the end of the lane, so its jump back to the start is not seen.
    Tween fade = Tweens::Sequence(this)
                     .Append(Tweens::Fade(*arrow, 1, moveDuration / 2).SetEase(Ease::Linear))
                     .Append(Tweens::Fade(*arrow, 0, moveDuration / 2).SetEase(Ease::Linear))
                     .Unscaled();
    // The comparison keeps the arrow's own image from getting a second fade if the search returns
    // it.
    if (auto inner = object.GetInChildren<Image>(); inner && inner.Get() != arrow.Get()) {
        Tweens::Sequence(this)
            .Append(Tweens::Fade(*inner, 1, moveDuration / 2).SetEase(Ease::Linear))
            .Append(Tweens::Fade(*inner, 0, moveDuration / 2).SetEase(Ease::Linear))
            .Unscaled();
    }
    // Only a finished arrow goes back into the queue, so none is sent out again halfway.
    fade.OnComplete(this, [this, arrow] { arrowPool.push_back(arrow); });
}
