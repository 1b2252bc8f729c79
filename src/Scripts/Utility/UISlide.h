#pragma once

class UIRect;

/// Slides a UI element between the coordinate where it shows and the one where it is out of sight, along one axis.
class IUISlide {
public:
    virtual ~IUISlide() = default;
    virtual void SlideIn(UIRect& target, float visiblePosition, float invisiblePosition) = 0;
    virtual void SlideOut(UIRect& target, float visiblePosition, float invisiblePosition) = 0;
};

/// Along y, 0.5 s each way.
class UISlideVertical : public IUISlide {
public:
    /// Puts the element's y at `invisiblePosition` and slides it to `visiblePosition`.
    void SlideIn(UIRect& target, float visiblePosition, float invisiblePosition) override;
    /// Slides y to `invisiblePosition`.
    void SlideOut(UIRect& target, float visiblePosition, float invisiblePosition) override;
};

/// Along x, 0.3 s each way.
class UISlideHorizontal : public IUISlide {
public:
    /// Activates the element, puts its x at `invisiblePosition` and slides it to `visiblePosition`.
    void SlideIn(UIRect& target, float visiblePosition, float invisiblePosition) override;
    /// Slides x to `invisiblePosition`, then leaves the element inactive back at `visiblePosition`, ready for the
    /// next slide in.
    void SlideOut(UIRect& target, float visiblePosition, float invisiblePosition) override;
};
