#pragma once

class UIRect;

namespace Wendrel::Util {

/// An item of a pooled scroll view: one object that shows, in turn, whichever entry of the list it is asked to.
/// Put it on the root of the view's item template, beside the item's rectangle.
class IWendrelScrollViewItem {
public:
    virtual ~IWendrelScrollViewItem() = default;
    /// Called once per pooled item when the view lays the pool out; `parent` is the scrolled content.
    virtual void Setup(int index, UIRect& parent) = 0;
    /// Whether the list has an entry at `index`.
    virtual bool IsValidAtIndex(int index) = 0;
    /// Shows the entry at `index`.
    virtual void Refresh(int index) = 0;
};

/// Adjusts a pooled scroll view before it lays its items out; put it on the view's node.
class IWendrelLayoutModifier {
public:
    virtual ~IWendrelLayoutModifier() = default;
    virtual void Modify() = 0;
};

}  // namespace Wendrel::Util
