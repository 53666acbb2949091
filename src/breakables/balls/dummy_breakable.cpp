/*
 * Leaves out Brekable::Die, and with it the destroyed event, the split and the pickup.
 */
#include "breakables/balls/dummy_breakable.h"

bool DummyBreakable::Hit(float damage, Ref<SceneObject> sender) {
    return TakeDamage(damage, sender);
}

void DummyBreakable::Die(Ref<SceneObject> sender) {
    PlayDestroyEffects();
    Shatter(sender);
    OnDie();
    DisposeShortly();
}
