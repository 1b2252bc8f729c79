#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Scene.h"

namespace Casual::Market {
class BaseInAppItemView;
}
class Button;
class DailyRewardItem;
class Node;
class UserResourcesObserver;

/// The daily reward popup's parts, filled in by its layout.
class DailyRewardViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> btnClose;
    /// Market items placed in the popup, told each time it shows.
    std::vector<Handle<Casual::Market::BaseInAppItemView>> Items;
    /// Makes one slot under the container.
    Template dailyRewardPrefab;
    Handle<Node> container;
    /// The slots, in ladder order; made on the first showing.
    std::vector<Handle<DailyRewardItem>> dailyRewardItems;
    /// The game's resource record; the shared holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
};
