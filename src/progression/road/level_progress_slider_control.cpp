/*
 * Turns vertical drags into a slider value, and that value into the positions of the road and its
 * scenery. Each frame first coasts on leftover speed, then places the objects, then reads the
 * pointer, so a drag shows from the next frame on. Changes of the value go through SlideTo, which
 * also scrolls the layers by the same change. The objects follow a smoothed copy of the value.
 */
#include "progression/road/level_progress_slider_control.h"

#include "core/run/level_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "progression/road/level_progress_manager.h"
#include "progression/road/play_button.h"

namespace {

constexpr float kInertiaDamping = 5;
constexpr float kSlowestCoast = 0.001f;
constexpr float kSmoothTime = 0.2f;
constexpr float kElasticity = 0.1f;
constexpr float kElasticReturnDuration = 0.2f;
constexpr float kLeastTravelled = 0.001f;
constexpr float kSceneryBottom = -5;
constexpr float kSceneryTravel = 5.6f;

// The play button belongs to the road, so a drag may begin on it.
bool IsPointerOverControl() {
    const std::vector<Ref<SceneObject>> hits = UiSystem::HitTest(Input::ScreenPosition());
    return !hits.empty() && !hits.front()->Has<PlayButton>();
}

}  // namespace

void LevelProgressSliderControl::OnStarted() {
    // The scenery starts further along at higher levels: level 4 gives 4 * 2.5 = 10. Level 0 gets
    // the small minimum instead of 0.
    distanceTravelled = std::max(LevelManager::Level() * LevelProgressManager::kBlockSpacing, kLeastTravelled);
}

void LevelProgressSliderControl::Update() {
    Coast();
    PlaceObjects();
    FollowPointer();
}

void LevelProgressSliderControl::Coast() {
    if (isDragging || std::abs(inertiaVelocity) <= kSlowestCoast) return;
    // Coasting stops at the ends of the range; only a drag can go past them.
    SlideTo(Clamp(sliderValue + inertiaVelocity * Time::Delta(), 0, maxSliderValue));
    inertiaVelocity = MoveTowards(inertiaVelocity, 0, kInertiaDamping * Time::Delta());
}

void LevelProgressSliderControl::PlaceObjects() {
    dampingSliderValue = SmoothDamp(dampingSliderValue, sliderValue, damping, kSmoothTime, Time::Delta());
    sliderObject->SetPosition({0, Lerp(minY, maxY, dampingSliderValue)});

    const float travelled = distanceTravelled + kSceneryTravel * Clamp01(dampingSliderValue);
    parallaxSliderObject->SetPosition({0, kSceneryBottom - travelled / parallaxAmount[0]});
    parallaxSliderObject_2->SetPosition({0, kSceneryBottom - travelled / parallaxAmount[1]});
}

void LevelProgressSliderControl::FollowPointer() {
    const Vec2 pointer = Input::ViewportPosition();
    if (Input::Pressed()) {
        isDragging = !IsPointerOverControl();
        // Moving the start to the current pointer makes each step measure just the movement since
        // the last one, not since the press.
        startInput = pointer;
    }
    if (Input::Held() && isDragging && pointer != startInput) {
        ChangeSliderValue(startInput.y - pointer.y);
        startInput = pointer;
    }
    if (Input::Released()) {
        isDragging = false;
        // An earlier return is stopped first, so that two routines never write the slider value at
        // once.
        elasticReturn.Stop();
        if (sliderValue < 0 || sliderValue > maxSliderValue) elasticReturn = Start(ElasticReturn());
    }
}

void LevelProgressSliderControl::ChangeSliderValue(float delta) {
    // Converts a share of the screen into a share of the road's travel. With a view 10 high,
    // heights 20 apart and a sensivity of 1, a drag over a tenth of the screen gives 0.05. The two
    // heights must differ.
    const float change = sensivity * delta * Camera::Main()->View().Size().y / (maxY - minY);
    // The stretch is uneven: 0.05 below the start, but 0.1 past the far end.
    SlideTo(Clamp(sliderValue + change, -0.5f * kElasticity, maxSliderValue + kElasticity));
    // A frame without elapsed time keeps the old speed, which avoids a division by zero.
    if (Time::Delta() > 0) inertiaVelocity = change / Time::Delta();
}

Routine LevelProgressSliderControl::ElasticReturn() {
    const float start = sliderValue;
    const float target = Clamp(start, 0, maxSliderValue);
    for (float elapsed = 0; elapsed < kElasticReturnDuration;) {
        elapsed += Time::Delta();
        SlideTo(Lerp(start, target, elapsed / kElasticReturnDuration));
        co_await NextFrame();
    }
    // The last step rarely lands on the full duration, so the exact target is set here.
    sliderValue = target;
}

void LevelProgressSliderControl::SlideTo(float value) {
    const float change = value - std::exchange(sliderValue, value);
    for (int i = 0; i < Count(parallaxLayers); ++i) {
        // Later layers scroll faster: with both multipliers at 1, layers 0, 1 and 2 run at speeds
        // 1, 2 and 3.
        const float speed = parallaxDefaultSpeedMultiplier * (layerSpeedMultiplier * i + 1);
        parallaxLayers[i]->material.offset.y += speed * change * Time::Delta();
    }
}
