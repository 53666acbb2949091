/*
 * Clamps the saved index: 7 in a list of 5 gives 4.
 */
#include "plane/stats/plane_profile.h"

#include "engine/math/numbers.h"
#include "engine/storage/save.h"

int SelectedPlaneIndex(int planeCount) {
    return ClampInt(Save::GetInt(kSelectedPlaneIndexKey), 0, planeCount - 1);
}
