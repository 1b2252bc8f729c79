#pragma once

#include "Platform/Scene/Component.h"

/// An empty component: the common base of the kit's scene objects that the helpers sort and shuffle.
class SelfDefine : public Component {};
