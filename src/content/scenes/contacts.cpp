/*
 * Lists each meeting pair of layers once, under one of its two layers, before the main scene
 * builds any object.
 */
#include "content/scenes/contacts.h"

#include "core/layers.h"
#include "engine/physics/physics.h"

void SetUpContacts() {
    using namespace Layers;
    Physics::SetContact(Bullet, {Breakable, BulletDestroyer});
    Physics::SetContact(Breakable, {Border, Deactivator});
    Physics::SetContact(Plane, {Breakable, PlaneDamager, UltimateObject, SkillObject});
    Physics::SetContact(Shield, {Breakable, PlaneDamager});
}
