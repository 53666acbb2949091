/*
 * Lays out one mark per stage along the bar and keeps them in stage order, so that a stage's
 * number finds its mark. PlaceMarks has to come first: `at` throws for a stage without a mark.
 */
#include "breakables/spawning/stage_progress_bar.h"

#include <numeric>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

void StageProgressBar::PlaceMarks(const std::vector<float>& stageTimers) {
    Object().SetActive(true);
    const float total = std::accumulate(stageTimers.begin(), stageTimers.end(), 0.0f);
    float elapsed = 0;
    for (float duration : stageTimers) {
        elapsed += duration;
        SceneObject& mark = Instantiate(bossIconPrefab, bossIconParent->Object());
        // A mark stands where its stage ends: stages of 10, 20 and 30 seconds on a parent 600 wide
        // give 100, 300 and 600.
        mark.Get<UiRect>()->SetAnchoredPosition({bossIconParent->Size().x * elapsed / total, 0});
        bossSliderFrames.push_back(mark.Get<Image>());
    }
}

void StageProgressBar::SetProgress(float fraction) {
    progressFill->SetValue(fraction);
}

void StageProgressBar::LightMark(int stage) {
    Image& mark = *bossSliderFrames.at(stage);
    Tweens::Tint(mark, calledColor, 0.3f);
    Tweens::PunchScale(mark.Object(), Vec3::All(0.4f), 0.5f, 6);
}

void StageProgressBar::HideMark(int stage) {
    SetShown(bossSliderFrames.at(stage), false);
}
