/*
 * Holds the enabled renderers in one dense array, where each knows its own index, so adding and
 * removing take constant time.
 */
#include "engine/render/renderer_registry.h"

#include "engine/render/renderer.h"

void RendererRegistry::Add(Renderer& renderer) {
    if (renderer.slot >= 0) return;
    renderer.slot = Count(entries);
    entries.push_back({&renderer, ++arrivals});
}

void RendererRegistry::Remove(Renderer& renderer) {
    if (renderer.slot < 0) return;
    // The last entry fills the gap. The removed renderer's slot is cleared afterwards, as it may
    // be that last entry itself.
    entries.back().renderer->slot = renderer.slot;
    entries[renderer.slot] = entries.back();
    entries.pop_back();
    renderer.slot = -1;
}
