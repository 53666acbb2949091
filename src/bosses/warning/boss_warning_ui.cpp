/*
 * Keeps a stream of slides running from startPos to endPos until it is told to stop.
 * StartAnimation fills the pool and starts the routine, which at each interval passes a hidden
 * slide to Launch; the end of that slide's move hides it, and being hidden is what marks it free.
 * EndAnimation stops the routine before it hides the slides, so that none is launched again.
 */
#include "bosses/warning/boss_warning_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {
constexpr float kFadeTime = 0.1f;
}

void BossWarningUI::StartAnimation() {
    FadeTo(1);
    while (Count(sliderObjectPool) < poolSize)
        sliderObjectPool.push_back(InstantiateInactive(slidePrefab, slideParent).Get<Image>());
    Start(StreamSlides());
}

void BossWarningUI::EndAnimation() {
    StopAllRoutines();
    FadeTo(0);
    for (const Ref<Image>& slide : sliderObjectPool) SetShown(slide, false);
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

void BossWarningUI::FadeTo(float alpha) {
    Tweens::Fade(*Get<CanvasGroup>(), alpha, kFadeTime);
}

Routine BossWarningUI::StreamSlides() {
    const auto isFree = [](const Ref<Image>& slide) { return !slide->Object().ActiveSelf(); };
    while (true) {
        const auto slide = std::ranges::find_if(sliderObjectPool, isFree);
        // With no slide free, this beat is skipped. At a move of 1 s and an interval of 0.2 s
        // about five are under way at once.
        if (slide != sliderObjectPool.end()) Launch(*slide);
        co_await Seconds(timeInterval);
    }
}

void BossWarningUI::Launch(Ref<Image> slide) {
    SceneObject& object = slide->Object();
    object.SetActive(true);
    object.SetPosition(startPos->Position());
    object.SetLocalScale(0);
    slide->color.a = 0;

    const auto glow = [this, slide] {
        const Vec3 start = startPos->Position();
        const float share = Distance(start, slide->Position()) / Distance(start, endPos->Position());
        slide->material.glowGlobal = glowCurve.Evaluate(share);
    };
    // For a move of 1 s: grown and faded in by 0.1 s, shrinking from 0.9 s to 1 s, and clear by
    // 0.95 s.
    const float tenth = moveTime / 10;
    tweens.push_back(Tweens::Scale(object, 1, tenth).SetEase(Ease::OutBack));
    tweens.push_back(Tweens::Fade(*slide, 1, tenth).SetEase(Ease::InSine));
    tweens.push_back(Tweens::Scale(object, 0, tenth).SetEase(Ease::InBack).SetDelay(9 * tenth));
    tweens.push_back(Tweens::Fade(*slide, 0, tenth / 2).SetEase(Ease::OutSine).SetDelay(9 * tenth));
    tweens.push_back(Tweens::Move(object, endPos->Position(), moveTime)
                         .SetEase(Ease::Linear)
                         .OnUpdate(this, glow)
                         .OnComplete(this, [slide] { SetShown(slide, false); }));
}
