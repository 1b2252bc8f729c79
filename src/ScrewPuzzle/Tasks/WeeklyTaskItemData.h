#pragma once

#include "Platform/Scene/Component.h"

/// A marker for a weekly task's place in a list: it holds nothing and does nothing each frame.
class WeeklyTaskItemData : public Component {};
