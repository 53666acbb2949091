/*
 * Draws one reward slot and animates it from locked to current and from current to taken. Init
 * copies the record and sets looks, veil and content at once, while Claim and Unlock later fade
 * the same images. Neither of those two touches the copied record, so its isClaimed stays as Init
 * received it.
 */
#include "liveops/daily/daily_free_reward_frame.h"

#include "core/numbers/format_number.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/cards/card_information_panel.h"

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kLockedVeilAlpha = 0.5f;
constexpr float kTakenVeilAlpha = 0.765f;  // where a claim's fade ends, so a row of taken slots looks alike

void Dress(Image& image, const DailyFreeRewardFrame::Look& look) {
    image.sprite = look.sprite;
    image.color = look.color;
}

// Also undoes whatever an earlier fade has left.
void Reset(Image& image, bool shown, float alpha) {
    // The kill comes first, since a fade still running would go on changing the alpha set below.
    Tweens::Kill(image);
    image.color.a = alpha;
    image.Object().SetActive(shown);
}

void FadeIn(Image& image, float alpha) {
    Reset(image, true, 0);
    Tweens::Fade(image, alpha, kFadeTime);
}

void FadeAway(Ref<Image> image) {
    // The image is switched off only when the fade completes; hiding it at once would cut the fade
    // short.
    Tweens::Fade(*image, 0, kFadeTime).OnComplete(image.Get(), [image] { SetShown(image, false); });
}

}  // namespace

void DailyFreeRewardFrame::Init(const DailyFreeRewardData& data, bool isCurrent) {
    dailyFreeRewardData = data;
    ShowState(isCurrent);
    ShowContent();
}

void DailyFreeRewardFrame::ShowState(bool isCurrent) {
    const bool taken = dailyFreeRewardData.isClaimed;
    // A claimed slot is never locked, whatever isCurrent says; an unclaimed one is locked unless
    // it is the current one.
    const bool locked = !taken && !isCurrent;
    Dress(*frameImage, taken ? takenLook : locked ? lockLook : avaibleLook);
    Reset(*blackTransform, taken || locked, taken ? kTakenVeilAlpha : kLockedVeilAlpha);
    Reset(*lockImageTransform, locked, 1);
    Reset(*claimImage, taken, 1);
    if (pathImage) pathImage->color = taken ? pathTakenColor : pathLockColor;
}

void DailyFreeRewardFrame::ShowContent() {
    const DailyFreeRewardData& data = dailyFreeRewardData;
    // A record made from cards leaves amount at 0, so a positive amount marks a currency.
    const bool isCurrency = data.amount > 0;
    OfferCardInformation(!isCurrency && !data.isClaimed && openCardInformationButton);
    if (!isCurrency) {
        amountText->text = std::to_string(TotalCards(data.Cards()));
        Dress(*icon, cardLook);
        return;
    }
    amountText->text =
        data.itemType == ItemType::Coin ? FormatNumber::FormatLargeNumber(data.amount) : ToText(data.amount);
    // Tested before at(), which throws for a currency without a look.
    if (currencyLooks.contains(data.itemType)) Dress(*icon, currencyLooks.at(data.itemType));
}

void DailyFreeRewardFrame::OfferCardInformation(bool offered) {
    SetShown(cardInfoTransform, offered);
    if (openCardInformationButton) openCardInformationButton->interactable = offered;
}

void DailyFreeRewardFrame::Claim() {
    Dress(*frameImage, takenLook);
    FadeIn(*claimImage, 1);
    FadeIn(*blackTransform, kTakenVeilAlpha);
    OfferCardInformation(false);
}

void DailyFreeRewardFrame::Unlock() {
    Dress(*frameImage, avaibleLook);
    FadeAway(blackTransform);
    FadeAway(lockImageTransform);
}

void DailyFreeRewardFrame::OpenCardInformationPanel() {
    CardInformationPanel::Instance()->Initiliaze(dailyFreeRewardData.Cards());
}
