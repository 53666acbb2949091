/*
 * Keeps a renderer in this launch's registry only while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/renderer_registry.h"
#include "engine/scene/per_launch.h"

void Renderer::OnEnabled() {
    PerLaunch<RendererRegistry>().Add(*this);
}

void Renderer::OnDisabled() {
    PerLaunch<RendererRegistry>().Remove(*this);
}
