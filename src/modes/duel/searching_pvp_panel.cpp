/*
 * Stages the search for a duel opponent. Initiliaze fills in the player's side and slides the two
 * halves of the panel together, and when they meet it reports through onAnimationDone and starts
 * Reel. Reel lays out the cards, scrolls the row in two tweens until the real opponent's card is
 * reached, and then calls onSearchComplete and hides the panel.
 */
#include "modes/duel/searching_pvp_panel.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "modes/duel/pvp_mode_manager.h"

namespace {

constexpr float kPartsStart = 1800;
constexpr float kSlideTime = 0.2f;
constexpr int kFewestFakes = 15;
constexpr int kMostFakes = 30;  // excluded
constexpr float kDefaultViewWidth = 1080;
constexpr float kSteadyShare = 0.9f;  // of the way, at a constant speed
constexpr float kSteadyTime = 0.65f;  // of the spin
constexpr float kHoldTime = 1.5f;

}  // namespace

void PVPOpponentFlagHolder::Initiliaze(const NameAndCountry& opponentData) {
    nameText->text = opponentData.name;
    flagImage->sprite = LeaderboardHelper::Instance()->GetCountrySprite(opponentData.countryCode);
}

std::string SearchingPVPPanel::GetCountryCode() {
    return PVPModeManager::PlayerCountryCode();
}

void SearchingPVPPanel::Initiliaze(NameAndCountry realAIInfo, Action onAnimationDone, Action onComplete) {
    onSearchComplete = std::move(onComplete);
    playerNameText->text = PVPModeManager::PlayerName();
    playerFlagImage->sprite = LeaderboardHelper::Instance()->GetCountrySprite(GetCountryCode());
    // The upper bound is excluded, so a reel has 15 to 29 made-up opponents.
    fakeOpponentCount = Random().Int(kFewestFakes, kMostFakes);

    topPart->SetAnchoredPosition({topPart->AnchoredPosition().x, kPartsStart});
    bottomPart->SetAnchoredPosition({bottomPart->AnchoredPosition().x, -kPartsStart});
    topPart->MoveTo({topPart->AnchoredPosition().x, 0}, kSlideTime).SetEase(Ease::InSine);
    // Both halves move for the same time, so the callback on this one stands for both.
    bottomPart->MoveTo({bottomPart->AnchoredPosition().x, 0}, kSlideTime)
        .SetEase(Ease::InSine)
        .OnComplete(this, [this, realAIInfo, onAnimationDone] {
            onAnimationDone();
            Start(Reel(realAIInfo));
        });
}

// The opponent is taken by value, since the routine goes on long after its caller has returned.
Routine SearchingPVPPanel::Reel(NameAndCountry realAIInfo) {
    opponentContainer->Object().DestroyChildren();
    // One card more than the fakes: with 15 of them, cards 0 to 14 are made up and card 15 is the
    // real one.
    for (int index = 0; index <= fakeOpponentCount; ++index) {
        SceneObject& card = Instantiate(opponentCardPrefab, Ref<SceneObject>(opponentContainer->Object()));
        card.Get<UiRect>()->SetAnchoredPosition({cardWidth * static_cast<float>(index), 0});
        if (Ref<PVPOpponentFlagHolder> holder = card.Get<PVPOpponentFlagHolder>()) {
            holder->Initiliaze(index < fakeOpponentCount ? LeaderboardHelper::Instance()->GetNameAndCountryCode()
                                                         : realAIInfo);
        }
    }
    co_await NextFrame();

    const float width = searchScrollRect ? searchScrollRect->Size().x : kDefaultViewWidth;
    const float start = width + 0.5f * cardWidth;
    // With a 1080 window, 500 cards and 15 fakes, the row travels from 1330 to -7210. The first
    // tween covers 90 percent of that, to -6356, in 2.6 of the 4 seconds.
    const float end = 0.5f * width - (cardWidth * static_cast<float>(fakeOpponentCount) + 0.5f * cardWidth);
    const float y = opponentContainer->AnchoredPosition().y;
    opponentContainer->SetAnchoredPosition({start, y});
    const float steadyEnd = start + kSteadyShare * (end - start);
    const Vec2 steadyPoint{steadyEnd, y};
    const Vec2 endPoint{end, y};
    Tween steady = opponentContainer->MoveTo(steadyPoint, kSteadyTime * spinDuration).SetEase(Ease::Linear);
    co_await steady;
    Tween settle = opponentContainer->MoveTo(endPoint, (1 - kSteadyTime) * spinDuration).SetEase(spinEase);
    co_await settle;

    co_await Seconds(kHoldTime);
    onSearchComplete();
    // The panel is still active while onSearchComplete runs, and goes two frames later.
    co_await Frames(2);
    Object().SetActive(false);
}
