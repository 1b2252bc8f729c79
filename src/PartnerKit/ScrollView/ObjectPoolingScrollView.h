#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"

class ScrollRect;
class UIRect;

namespace Wendrel::Util {

class IWendrelScrollViewItem;

/// A long vertical list shown with a fixed pool of item objects.
///
/// When created it makes `poolSize` items from `itemTemplate` under `content`, lays them out in a column in the
/// view window (item 0 at the top, 1.1 item heights apart) and from then on samples the scroll every 0.1 s: an item
/// that has left the window at the end the list is moving toward goes round to the other end and shows the next
/// entry, at most one item a sample, for as long as the items say that entry exists. Which way the list moves is
/// decided with some hesitation: six samples against the current way switch it. Content pulled more than 300
/// units past either limit is tweened back over 0.3 s with vertical scrolling off meanwhile.
///
/// The data lives in the items: each item template's root carries an IWendrelScrollViewItem.
class ObjectPoolingScrollView : public Component {
public:
    enum class ScrollDirection { Up, Down };

    /// Makes one item; its root needs a rectangle (and an IWendrelScrollViewItem to show anything).
    Template itemTemplate;
    /// The visible window of the list.
    Handle<UIRect> viewArea;
    /// The scroll view that moves `content`.
    Handle<ScrollRect> scrollRect;
    /// The scrolled content, parent of the items.
    Handle<UIRect> content;
    int poolSize = 0;

    /// Shows entry i on pooled item i again, for every item; nothing before the pool exists.
    void Refresh();
    UIRect* ViewArea() const { return viewArea.Get(); }
    /// The pooled items in pool order.
    const std::vector<UIRect*>& Items() const { return _items; }

protected:
    void OnCreate() override;

private:
    friend struct ObjectPoolingScrollViewProbe;  // for tests: the two checks below have no caller

    /// Whether the list may move on: always upward, and downward while an entry lies above the top one.
    bool IsValidScrollingNext(bool isScrollUp) const;
    /// False while vertical scrolling is on and the content lies more than `scrollOverLimitTolerance` past either
    /// limit; true otherwise.
    bool IsScrollable(float scrollOverLimitTolerance) const;

    void BuildPool();
    void Layout();
    Routine ScrollRoutine();
    void BounceBack();
    void UpdateDirection();
    void RecycleOne();
    int ClosestItemTo(float y) const;
    bool IsAboveView(const UIRect& item) const;
    bool IsBelowView(const UIRect& item) const;

    std::vector<UIRect*> _items;
    std::vector<IWendrelScrollViewItem*> _scrollViewItems;
    Vec2 _viewAreaSize{0};
    Vec2 _itemSize{0};
    float _maxScrollPositionY = 0;
    float _minScrollPositionY = 0;
    Vec2 _lastContentPosition{0};
    int _topMostVisibleItemIndex = 0;
    int _bottomMostVisibleItemIndex = 0;
    float _currentHighestItemPositionY = 0;
    float _currentLowestItemPositionY = 0;
    ScrollDirection _lastScrollDirection = ScrollDirection::Up;
    int _distanceScrollFromDirectionChanged = 0;
};

}  // namespace Wendrel::Util
