#pragma once

#include "engine/scene/component.h"

class BloomVolume;
class FeedbackPlayer;

// Decides what touching something does to a plane, and keeps it untouchable for a while after a hit.
class PlaneColliderController : public Component {
public:
    Ref<BloomVolume> postProcessVolume;
    Ref<FeedbackPlayer> takeDamageFeedback;  // not on the plane, which the last hit hides
    bool ghostActivated = false;
    bool shieldActivated = false;

    void TakeDamage(bool ignoreShieldAbility);  // the one way in for every hit
    void HandleContact(Collider& other);
    void TakeDamageVisualFeedback(float untouchableTime);
    // Switches contacts off for the rest of the run; the end of a blink does not bring them back.
    void DisableContacts();

private:
    void OnStarted() override;

    void TouchBreakable(SceneObject& breakable);
    void TakePickup(SceneObject& pickup);
    void TakeUltimate();
    void TakeSkill(SceneObject& pickup);
    Routine Blink(float untouchableTime);
    Routine PollPickups();

    bool contactsDisabled = false;
};
