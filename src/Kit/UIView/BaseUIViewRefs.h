#pragma once

#include "Platform/Scene/Component.h"

/// The base of every view's refs component: the references that the view's layout fills in for it.
class BaseUIViewRefs : public Component {};
