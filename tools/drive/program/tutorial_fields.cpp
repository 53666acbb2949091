// What the driver tells of a tutorial's veil: the control that it leaves open.
#include "drive/program/ops.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

void AddHole(Component& component, Json& fields) {
    if (const auto* veil = dynamic_cast<CutOutMask*>(&component); veil && veil->hole)
        fields.Set("hole", Screen::PathOf(veil->hole->Object()));
}

const Ops::ComponentFields kHoleFields(AddHole);

}  // namespace
