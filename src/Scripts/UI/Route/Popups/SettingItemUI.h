#pragma once

#include "Platform/Scene/Component.h"

/// A row of the older settings popup: it holds nothing and does nothing each frame.
class SettingItemUI : public Component {};
