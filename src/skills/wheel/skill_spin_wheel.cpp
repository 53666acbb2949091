/*
 * Runs a wheel of six skill cards from the draw to the prize while the run is stopped, which is
 * why its tweens, waits and motion use unscaled time. Enabling fills the sectors, a spin sets a
 * random speed, and the updates slow the wheel until it stops and its angle names the reward. The
 * card is handed over only when the wheel is closed, and closing also restores the state that the
 * next opening starts from. A separate small component lays items out on a circle.
 */
#include "skills/wheel/skill_spin_wheel.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "skills/skill_manager.h"
#include "skills/trade/devil_trade_manager.h"

namespace {
constexpr float kShowTime = 0.35f;
constexpr float kLeastSpeed = 10;
constexpr float kMostSpeed = 15;
constexpr float kBrake = 10;
constexpr float kSlowBelow = 2;
constexpr float kDegreesPerSpeed = 100;
constexpr float kSectorDegrees = 60;
constexpr float kTickWithin = 2;  // degrees of a sector's border
constexpr float kTickAngle = -15;
constexpr float kTickTime = 0.05f;
constexpr float kPulse = 0.2f;
constexpr float kPulseSpeed = 10;
constexpr float kRewardDelay = 0.75f;
constexpr float kRewardScale = 1.274f;
constexpr float kRewardTime = 0.5f;
}  // namespace

// An angle of 200 gives sector 3, and 725 wraps to 5 degrees and sector 0. The angle must not be
// negative, for the remainder keeps the sign and -90 would give -1; the wheel only ever adds to
// its angle.
int SkillSpinWheel::SectorAt(float rotation) {
    return TruncateToInt(std::fmod(rotation, 360.0f) / kSectorDegrees);
}

void SkillSpinWheel::OnEnabled() {
    m_Rotation = 0;
    m_IsSpinning = false;
    m_RewardNumber = -1;
    for (int offer = 0; offer < 2; ++offer) {
        for (const auto& card : SkillManager::Instance()->GetThreeRandomDifferentFamilyCards()) {
            selectedSkillCards.push_back(card);
        }
    }
    // Fewer families than three are left: the cards there are take the empty sectors in turn.
    const int drawn = Count(selectedSkillCards);
    // With four cards drawn, sectors 4 and 5 repeat cards 0 and 1. The test of drawn keeps an
    // empty draw from a remainder by zero.
    for (int sector = drawn; sector < kSectors && drawn > 0; ++sector) {
        selectedSkillCards.push_back(selectedSkillCards[sector % drawn]);
    }
    for (int sector = 0; sector < kSectors; ++sector) {
        const Ref<Image>& picture = m_RewardPictures.at(sector);
        const bool filled = sector < Count(selectedSkillCards);
        SetShown(picture, filled);
        if (filled) picture->sprite = selectedSkillCards[sector]->skillIcon;
    }
    if (selectedSkillCards.empty()) {
        // Every family is used up: with nothing to win and no spin button, the run would stay stopped for good.
        AfterRealtime(0, [this] { CloseSpinWheel(); });
        return;
    }
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, kShowTime).SetEase(Ease::OutBack).Unscaled();
}

void SkillSpinWheel::StartSpin() {
    if (m_IsSpinning || selectedSkillCards.empty()) return;
    m_SpinSpeed = Random().Range(kLeastSpeed, kMostSpeed);
    m_IsSpinning = true;
    m_RewardNumber = -1;
    SetShown(m_SpinButton, false);
    SetShown(stopButton, true);
    SetShown(stopText, true);
}

void SkillSpinWheel::StopSpinning() {
    SetShown(stopButton, false);
    SetShown(stopText, false);
    // A stronger brake, not a stop: from speed 12 down to 2 takes 1 second instead of 2.5. At 2 or
    // below the slow rate applies either way.
    stoppingSpeed = kBrake;
}

void SkillSpinWheel::Update() {
    if (!hasFocus) return;
    if (!m_IsSpinning) {
        if (m_RewardNumber < 0) return;
        const float scale = 1 + kPulse * std::sin(kPulseSpeed * Time::UnscaledNow());
        m_RewardPictures.at(m_RewardNumber)->Object().SetLocalScale(scale);
        return;
    }
    // From speed 2, the slow rate of 0.6 needs about 3.3 seconds to stop the wheel and lets it
    // turn some 333 degrees more.
    const float deceleration = m_SpinSpeed > kSlowBelow ? stoppingSpeed : stoppingSpeedSlow;
    m_SpinSpeed = std::max(0.0f, m_SpinSpeed - deceleration * Time::UnscaledDelta());
    m_Rotation += Time::UnscaledDelta() * kDegreesPerSpeed * m_SpinSpeed;
    m_CircleBase->SetLocalRotation(RotationZ(m_Rotation));
    // Cleared after the wheel has moved, so that the icons stay upright while their sectors turn.
    for (const auto& picture : m_RewardPictures) picture->Object().SetRotation({});

    if (m_SpinSpeed <= 0) {
        m_IsSpinning = false;
        m_RewardNumber = SectorAt(m_Rotation);
        HandleReward();
    }
    Tick();
}

void SkillSpinWheel::Tick() {
    // The arrow ticks only within 2 degrees of a border: at 119 the remainder is 59 and it ticks,
    // at 90 it is 30 and it does not.
    const float within = std::fmod(std::fmod(m_Rotation, 360.0f), kSectorDegrees);
    if (within >= kTickWithin && within <= kSectorDegrees - kTickWithin) return;
    if (arrowTween) arrowTween.Complete();
    arrowTween = Tweens::RotateLocal(*m_Arrow, {0, 0, kTickAngle}, kTickTime)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, Loop::Yoyo)
                     .Unscaled();
}

void SkillSpinWheel::HandleReward() {
    spinnedSkillCard = selectedSkillCards.at(m_RewardNumber);
    SetShown(stopButton, false);
    SetShown(stopText, false);
    Start(ShowReward());
}

Routine SkillSpinWheel::ShowReward() {
    co_await Realtime(kRewardDelay);
    SetShown(spinWheel, false);
    rewardPanelSkillDesc->text = spinnedSkillCard->GetDescription();
    rewardPanelSkillHeader->text = spinnedSkillCard->GetSkillName();
    rewardPanelSkillIcon->sprite = spinnedSkillCard->skillIcon;
    SetShown(rewardPanel, true);
    Tweens::Scale(*rewardPanelScaleParent, kRewardScale, kRewardTime).SetEase(Ease::OutBack).Unscaled();
}

void SkillSpinWheel::CloseSpinWheel() {
    ReleaseRunFromPanel();
    // Undoes the player's brake; the value has to match the member's initial one.
    stoppingSpeed = 4;
    if (spinnedSkillCard) SkillManager::Instance()->TakeCard(spinnedSkillCard);
    spinnedSkillCard = nullptr;
    Object().SetActive(false);
    SetShown(spinWheel, true);
    SetShown(rewardPanel, false);
    rewardPanelScaleParent->SetLocalScale(0);
    // Enabling appends to this list, so cards left here would keep the six sectors and the new
    // draw would not show.
    selectedSkillCards.clear();
    for (const auto& picture : m_RewardPictures) picture->Object().SetLocalScale(1);
    Reset();
}

void SkillSpinWheel::Reset() {
    m_Rotation = 0;
    m_CircleBase->SetLocalRotation({});
    m_IsSpinning = false;
    m_RewardNumber = -1;
    SetShown(m_SpinButton, true);
}

void FreeSkillSpinnerUI::OnStarted() {
    for (int index = 0; index < itemCount; ++index) {
        // Eight items stand 45 degrees apart; with a count of 0 the loop, and so this division,
        // does not run.
        const float angle = 360.0f / itemCount * index;
        SceneObject& item = Instantiate(itemPrefab, Object());
        if (auto rect = item.Get<UiRect>()) rect->SetAnchoredPosition(DirectionAt(angle).Flat() * radius);
        item.SetLocalRotation(RotationZ(-angle));
    }
}
