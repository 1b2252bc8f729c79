/*
 * Keeps the shared list that the renderer's shadow and camera passes walk each frame.
 */
#include "Platform/Render/Renderable.h"

#include "Platform/Render/RenderInternal.h"

void Renderable::OnEnable() { render_internal::Renderables().push_back(this); }

void Renderable::OnDisable() {
    render_internal::Unregister(render_internal::Renderables(), static_cast<Renderable*>(this));
}
