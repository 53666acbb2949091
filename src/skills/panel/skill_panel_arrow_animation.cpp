/*
 * Sends arrows from a shared pool up two lanes, each run by its own endless routine. An arrow
 * leaves the pool when it is sent and rejoins it when its move completes. Waits and tweens use
 * real time, so the lanes keep going while the game is paused.
 */
#include "skills/panel/skill_panel_arrow_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {
constexpr int kStartHeights = 3;
constexpr float kGrowTime = 0.3f;
}  // namespace

void SkillPanelArrowAnimation::OnCreated() {
    while (Count(arrowPool) < poolSize) arrowPool.push_back(InstantiateInactive(arrowPrefab, Object()));
}

void SkillPanelArrowAnimation::OnEnabled() {
    Start(RunLane(leftStart, leftEnd));
    Start(RunLane(rightStart, rightEnd));
}

Routine SkillPanelArrowAnimation::RunLane(Ref<SceneObject> start, Ref<SceneObject> end) {
    for (int height = 0;;) {
        // With the pool empty the lane skips a turn and keeps its height. At 1.5 s a flight and
        // one arrow every 0.5 s, two lanes have about six in the air, so ten are enough.
        if (!arrowPool.empty()) {
            // Starts drop by 0, 30 and 60 in turn. The end and the duration stay the same, so
            // lower arrows move faster.
            SendArrow(start->LocalPosition() + kDown * (arrowSpacing * height), end->LocalPosition());
            height = (height + 1) % kStartHeights;
        }
        co_await Realtime(arrowFrequency);
    }
}

void SkillPanelArrowAnimation::SendArrow(Vec3 from, Vec3 to) {
    Ref<SceneObject> arrow = arrowPool.front();
    arrowPool.pop_front();
    arrow->SetActive(true);
    arrow->SetLocalScale(0);
    arrow->SetLocalPosition(from);
    Image& image = *arrow->Get<Image>();
    image.color.a = 0;

    Tweens::Scale(*arrow, 1, kGrowTime).SetEase(Ease::Linear).Unscaled();
    // Fades in over the first half of the move and out over the second, so the arrow is invisible
    // again when it is switched off.
    Tweens::Fade(image, 1, moveDuration / 2).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo).Unscaled();
    Tweens::MoveLocal(*arrow, to, moveDuration).SetEase(Ease::Linear).Unscaled().OnComplete(this, [this, arrow] {
        arrow->SetActive(false);
        arrowPool.push_back(arrow);
    });
}
