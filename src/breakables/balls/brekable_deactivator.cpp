#include "breakables/balls/brekable_deactivator.h"

#include "breakables/balls/brekable.h"
#include "engine/physics/collider.h"

void BrekableDeactivator::OnTriggerEnter(Collider& other) {
    Ref<Brekable> ball = other.Get<Brekable>();
    if (ball && ball->breakableType != BreakableType::SNAKE) ball->SetColliderEnabled(false);
}
