#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Image;
class Node;
class Text;

namespace Theme {

class IconImage;

/// A small round mark on the corner of a button: a red count ("2"), or a green "+" where there is none left to use
/// and more can be had.
class Badge : public Component {
public:
    enum class Corner { TopRight, BottomRight };

    /// Shows `count` on red.
    void SetCount(int count);
    /// Shows a plus on green.
    void ShowPlus();
    int Count() const { return _count; }
    bool IsPlus() const { return _plus; }

    Handle<Image> face;
    Handle<Text> countText;
    Handle<IconImage> plusIcon;

private:
    int _count = 0;
    bool _plus = false;
};

/// Puts a badge on a corner of `host` (a button, an icon), showing `count`.
Badge& AddBadge(Node& host, int count, Badge::Corner corner = Badge::Corner::BottomRight);

}  // namespace Theme
