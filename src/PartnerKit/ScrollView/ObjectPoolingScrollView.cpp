/*
 * Moves a fixed set of item objects round a vertical list, so that a few objects can show many
 * entries. OnCreate builds the pool, lays it out and starts a routine that, on each sample, pulls
 * back overscrolled content, updates the direction and recycles at most one item. Items are placed
 * by their local y in the content, with y growing upward, while two indices say which entries the
 * pool covers. The end positions, the indices and the limit on the moving side must shift
 * together, or later samples would pick the wrong item or entry.
 */
#include "PartnerKit/ScrollView/ObjectPoolingScrollView.h"

#include <cmath>
#include <stdexcept>

#include "PartnerKit/ScrollView/IWendrelScrollViewItem.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/UIUtil.h"

namespace Wendrel::Util {

namespace {

constexpr float kSampleSeconds = 0.1f;
constexpr float kOverscrollTolerance = 300;
constexpr float kBounceBackSeconds = 0.3f;
// Samples against the current way that it takes to turn the list round, so that a jitter of the finger does not.
constexpr int kSamplesToTurn = 6;

// The layout: items take 90 % of the window's width and a quarter of its height, the first one 5 % of the width
// below the top, one after another at 1.1 item heights.
constexpr float kItemWidthShare = 0.9f;
constexpr float kItemHeightShare = 0.25f;
constexpr float kTopMarginShare = 0.05f;
constexpr float kItemPitch = 1.1f;
// How far the content may move up at first before it counts as pulled past its end.
constexpr float kInitialTravelShare = 0.5f;

float LocalY(const UIRect& rect) { return rect.node().LocalPosition().y; }

}  // namespace

// The template, content, view area and pool size must be set before this runs. Layout calls Setup
// on the items but not Refresh, so an item shows its first entry through its own Setup or a later
// Refresh.
void ObjectPoolingScrollView::OnCreate() {
    BuildPool();
    Layout();
    Routines::Start(*this, ScrollRoutine());
}

void ObjectPoolingScrollView::BuildPool() {
    if (!content || !viewArea) throw std::logic_error("a pooled scroll view needs its content and view area");
    _items.clear();
    // Clamped because a negative size cast to size_t would become huge. A slot stays null when the
    // item's root has no IWendrelScrollViewItem; such an item is laid out but never recycled.
    _scrollViewItems.assign(size_t(std::max(poolSize, 0)), nullptr);
    for (int i = 0; i < poolSize; ++i) {
        Node& item = SceneManager::Instantiate(itemTemplate, &content->node(), fmt::format("Item {}", i));
        auto* rect = item.Get<UIRect>();
        if (!rect) throw std::logic_error("the item template of a pooled scroll view makes no rectangle");
        _items.push_back(rect);
        _scrollViewItems[size_t(i)] = item.Get<IWendrelScrollViewItem>();
    }
}

void ObjectPoolingScrollView::Layout() {
    // Runs before the view area is measured, so that a change the modifier makes to its size is
    // taken into account.
    if (auto* modifier = node().Get<IWendrelLayoutModifier>()) modifier->Modify();
    _viewAreaSize = viewArea->Size();
    _itemSize = {kItemWidthShare * _viewAreaSize.x, kItemHeightShare * _viewAreaSize.y};
    content->SetSize(_viewAreaSize);
    // With the content at 0, an item's local y is also its place in the window, whose edges lie at
    // plus and minus half its height.
    content->node().SetLocalPosition(Vec3(0));

    for (size_t i = 0; i < _items.size(); ++i) {
        UIRect& item = *_items[i];
        UIUtil::SetSize(item, _itemSize);
        if (auto* scrollItem = _scrollViewItems[i]) scrollItem->Setup(int(i), *content);
        if (i == 0) _itemSize = item.Size();  // the first item's setup may resize it, and the rest follow it
        // In a window of 1000 by 2000 an item is 900 by 500. Item 0 then sits at 750 - 50 = 700,
        // its top edge 50 below the window's top at 1000, and the next ones at 150, -400, -950 and
        // -1500.
        const float y = (_viewAreaSize.y - _itemSize.y) * 0.5f - kTopMarginShare * _viewAreaSize.x -
                        kItemPitch * float(i) * _itemSize.y;
        UIUtil::SetLocalPositionY(item, y);
    }

    _topMostVisibleItemIndex = 0;
    _bottomMostVisibleItemIndex = poolSize - 1;
    _minScrollPositionY = 0;
    _maxScrollPositionY = kInitialTravelShare * _viewAreaSize.y;
    // front and back need at least one item; an empty pool leaves both ends as they were.
    if (!_items.empty()) {
        _currentHighestItemPositionY = LocalY(*_items.front());
        _currentLowestItemPositionY = LocalY(*_items.back());
    }
}

void ObjectPoolingScrollView::Refresh() {
    for (size_t i = 0; i < _scrollViewItems.size(); ++i)
        if (auto* scrollItem = _scrollViewItems[i]) scrollItem->Refresh(int(i));
}

Routine ObjectPoolingScrollView::ScrollRoutine() {
    while (true) {
        auto sample = Seconds(kSampleSeconds);
        co_await sample;
        // The content may have been destroyed during the wait, and the steps below use it without
        // a check.
        if (!content) co_return;
        BounceBack();
        // Comes before RecycleOne, so that a turn of the list decides which end is recycled in the
        // same sample.
        UpdateDirection();
        RecycleOne();
    }
}

void ObjectPoolingScrollView::BounceBack() {
    ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // Vertical scrolling doubles as the mark of a running tween: it stays off until the tween
    // completes, so the samples in between start no second one. The handle covers a scroll view
    // destroyed before then.
    const auto pullBack = [&](float limit) {
        scroll->vertical = false;
        Handle<ScrollRect> handle(scroll);
        Tween::LocalPositionY(*content, limit, kBounceBackSeconds).OnComplete([handle] {
            if (handle) handle->vertical = true;
        });
    };
    // With the lower limit at 0, content at -250 is left alone and content at -301 is tweened back
    // to 0.
    if (LocalY(*content) < _minScrollPositionY - kOverscrollTolerance && scroll->vertical)
        pullBack(_minScrollPositionY);
    if (LocalY(*content) > _maxScrollPositionY + kOverscrollTolerance && scroll->vertical)
        pullBack(_maxScrollPositionY);
}

bool ObjectPoolingScrollView::IsValidScrollingNext(bool isScrollUp) const {
    return isScrollUp || _topMostVisibleItemIndex - 1 >= 0;
}

bool ObjectPoolingScrollView::IsScrollable(float scrollOverLimitTolerance) const {
    const ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !scroll->vertical || !content) return true;
    const float y = LocalY(*content);
    return y >= _minScrollPositionY - scrollOverLimitTolerance && y <= _maxScrollPositionY + scrollOverLimitTolerance;
}

void ObjectPoolingScrollView::UpdateDirection() {
    const Vec2 position = Vec2(content->node().LocalPosition());
    const bool against = _lastScrollDirection == ScrollDirection::Down ? position.y > _lastContentPosition.y
                                                                       : position.y < _lastContentPosition.y;
    // The count is cleared only by a turn. Samples that follow the current way, or show no
    // movement, leave it as it is, so the six need not come in a row.
    if (against && ++_distanceScrollFromDirectionChanged >= kSamplesToTurn) {
        _lastScrollDirection =
            _lastScrollDirection == ScrollDirection::Up ? ScrollDirection::Down : ScrollDirection::Up;
        _distanceScrollFromDirectionChanged = 0;
    }
    _lastContentPosition = position;
}

// Compares the item's bottom edge with the window's top. In the example of 1000 by 2000, item 0
// has its bottom at 450, so it is out of view once the content has moved up by more than 550, one
// pitch.
bool ObjectPoolingScrollView::IsAboveView(const UIRect& item) const {
    const float bottom = LocalY(*content) + LocalY(item) - item.Size().y * 0.5f;
    return bottom > _viewAreaSize.y * 0.5f;
}

bool ObjectPoolingScrollView::IsBelowView(const UIRect& item) const {
    const float top = LocalY(*content) + LocalY(item) + item.Size().y * 0.5f;
    return top < -_viewAreaSize.y * 0.5f;
}

// The pool keeps its creation order while items go round, so the item at an end has to be found by
// position. Nearness rather than equality tolerates rounding in the summed positions. On a tie the
// earlier item wins, and an empty pool gives -1.
int ObjectPoolingScrollView::ClosestItemTo(float y) const {
    int closest = -1;
    float best = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        const float distance = std::abs(LocalY(*_items[i]) - y);
        if (closest < 0 || distance < best) closest = int(i), best = distance;
    }
    return closest;
}

void ObjectPoolingScrollView::RecycleOne() {
    for (size_t i = 0; i < _items.size(); ++i) {
        UIRect& item = *_items[i];
        IWendrelScrollViewItem* scrollItem = _scrollViewItems[i];
        if (!scrollItem) continue;
        // Uses this item's own height, so the spacing stays even only while all items are equally
        // high.
        const float pitch = kItemPitch * item.Size().y;
        // Only the item at the top end may go round, even if several have left the window, or the
        // column would get a gap. IsValidAtIndex is also asked about the index just past the last
        // entry and must refuse it.
        if (_lastScrollDirection == ScrollDirection::Up && IsAboveView(item) &&
            ClosestItemTo(_currentHighestItemPositionY) == int(i) &&
            scrollItem->IsValidAtIndex(_bottomMostVisibleItemIndex + 1)) {
            // The top item goes round to the bottom.
            UIUtil::SetLocalPositionY(item, _currentLowestItemPositionY - pitch);
            // Both ends shift because the column keeps its length. With five items 550 apart, they
            // go from 700 and -1500 to 150 and -2050, and the entries covered from 0 to 4 become 1
            // to 5.
            _currentHighestItemPositionY -= pitch;
            _currentLowestItemPositionY -= pitch;
            ++_topMostVisibleItemIndex;
            ++_bottomMostVisibleItemIndex;
            // The index has already been raised, so the item shows the entry that has just come
            // into range.
            scrollItem->Refresh(_bottomMostVisibleItemIndex);
            // The column now reaches one pitch lower, so the content may travel that much further
            // up: from 1000 to 1550 in the example.
            _maxScrollPositionY += pitch;
            return;
        }
        // The mirror case. While the top index is 0 this asks about entry -1, so IsValidAtIndex
        // must accept a negative index and answer false.
        if (_lastScrollDirection == ScrollDirection::Down && IsBelowView(item) &&
            ClosestItemTo(_currentLowestItemPositionY) == int(i) &&
            scrollItem->IsValidAtIndex(_topMostVisibleItemIndex - 1)) {
            // The bottom item goes round to the top.
            UIUtil::SetLocalPositionY(item, _currentHighestItemPositionY + pitch);
            _currentHighestItemPositionY += pitch;
            _currentLowestItemPositionY += pitch;
            --_topMostVisibleItemIndex;
            --_bottomMostVisibleItemIndex;
            scrollItem->Refresh(_topMostVisibleItemIndex);
            _minScrollPositionY -= pitch;
            return;
        }
    }
}

}  // namespace Wendrel::Util
