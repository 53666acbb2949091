/*
 * Switches off the collider of a ball that enters, snakes aside, after the dome on this line, if
 * live, has had its contact.
 */
#include "breakables/balls/brekable_deactivator.h"

#include "breakables/balls/brekable.h"
#include "breakables/bridge/dome_bridge_wall.h"
#include "engine/physics/collider.h"

void BrekableDeactivator::OnTriggerEnter(Collider& other) {
    Ref<Brekable> ball = other.Get<Brekable>();
    if (!ball || ball->breakableType == BreakableType::SNAKE) return;
    if (domeOnThisLine && domeOnThisLine->IsLive()) domeOnThisLine->BallContact(other, domeOnThisLine->planet);
    ball->SetColliderEnabled(false);
}
