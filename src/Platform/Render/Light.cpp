/*
 * Enabled lights add themselves to a shared list, and Active() takes its front entry without
 * comparing them.
 */
#include "Platform/Render/Light.h"

#include "Platform/Render/RenderInternal.h"

void Light::OnEnable() { render_internal::Lights().push_back(this); }

void Light::OnDisable() { render_internal::Unregister(render_internal::Lights(), this); }

Light* Light::Active() {
    auto& lights = render_internal::Lights();
    return lights.empty() ? nullptr : lights.front();
}
