#include "core/field/set_screen_border_width.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

void SetScreenBorderWidth::OnStarted() {
    Bounds view = Camera::Main()->View();
    // The sides reach a whole screen higher, for the balls that are thrown out at the top.
    float high = view.max.y + view.Size().y;

    leftCollider->SetPoints({view.min, {view.min.x, high}});
    rightCollider->SetPoints({{view.max.x, view.min.y}, {view.max.x, high}});
    deactivateCollider->SetPoints({view.min, {view.max.x, view.min.y}});
    topBorder->SetPoints({{view.min.x, view.max.y}, view.max});
}
