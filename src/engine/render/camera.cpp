/*
 * Converts points between the world, fractions of the view and canvas units, all by way of View(),
 * which leaves out the shake. The shake is worked out from the clock when asked for, so nothing
 * here has to run every frame. Cameras and bloom volumes are in the launch's registry while
 * enabled, where Camera::Main() looks first.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/render/renderer_registry.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/per_launch.h"
#include "engine/scene/scenes.h"

namespace {

constexpr Vec2 kShakeRates{83, 107};  // radians a second; unlike, so that the path does not repeat

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : PerLaunch<RendererRegistry>().cameras)
        if (camera->IsMain()) return camera;
    // While a scene is waking up, its camera may not have been enabled yet.
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>())
        if (camera->IsMain() && camera->IsEnabled()) return camera;
    return {};
}

Vec3 Camera::ViewportToWorld(Vec2 fraction) const {
    const Bounds view = View();
    return view.min + view.Size() * fraction;
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Bounds view = View();
    return (point.Flat() - view.min) / view.Size();
}

Vec3 Camera::ScreenToWorld(Vec2 canvasUnits) const {
    return ViewportToWorld(canvasUnits / (IsMain() ? kScreenSize : pictureSize));
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * (IsMain() ? kScreenSize : pictureSize);
}

Bounds Camera::View() const {
    const Vec2 shape = IsMain() ? kScreenSize : pictureSize;
    // The height is fixed and the width follows the shape: a half height of 5 at 200 by 100 gives
    // a half width of 10.
    return Bounds::Around(Position().Flat(), {halfHeight * shape.x / shape.y, halfHeight});
}

void Camera::Shake(float strength, float duration) {
    // A shake weaker than what is left of the running one is dropped, and a stronger one replaces
    // it. Strength 1 over 2 seconds has 0.5 left after 1, so 0.4 is ignored. Refusing a duration
    // of zero keeps ShakeStrength() from dividing by it.
    if (duration <= 0 || strength < ShakeStrength()) return;
    shakeStrength = strength;
    shakeDuration = duration;
    shakeEnd = Time::UnscaledNow() + duration;
}

float Camera::ShakeStrength() const {
    const float left = shakeEnd - Time::UnscaledNow();
    return left > 0 ? shakeStrength * left / shakeDuration : 0;
}

Vec2 Camera::ShakeOffset() const {
    return glm::sin(kShakeRates * Time::UnscaledNow()) * ShakeStrength();
}

Sprite Camera::Picture() {
    if (!picture) picture = SpriteLibrary::Shared().AddCameraPicture(pictureSize);
    return picture;
}

void Camera::OnEnabled() {
    PerLaunch<RendererRegistry>().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(PerLaunch<RendererRegistry>().cameras, this);
}

void BloomVolume::OnEnabled() {
    PerLaunch<RendererRegistry>().bloomVolumes.push_back(this);
}

void BloomVolume::OnDisabled() {
    std::erase(PerLaunch<RendererRegistry>().bloomVolumes, this);
}
