/*
 * Cross-casts a target to its component; one that is no Component throws std::bad_cast.
 */
#include "breakables/targets.h"

#include "engine/scene/component.h"

SceneObject& IHitable::TargetObject() const {
    return dynamic_cast<const Component&>(*this).Object();
}
