/*
 * Starts a bar tween of random length and an endless caption routine side by side.
 */
#include "core/menu/loading_screen.h"

#include "engine/math/random.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

void LoadingScreen::OnStarted() {
    if (loadingSlider) loadingSlider->TweenTo(1, VisualRandom().Range(1, 3)).SetEase(Ease::Linear);
    Start(RunDots());
}

Routine LoadingScreen::RunDots() {
    // Runs through 1, 2, 3, 0 dots and back to 1.
    for (int dotCount = 1;; dotCount = (dotCount + 1) % 4) {
        loadingText->text = baseText + std::string(dotCount, '.');
        co_await Seconds(updateInterval);
    }
}
