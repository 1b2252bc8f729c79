#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Node;
class Text;

namespace Theme {

class IconImage;

/// A counter on the backdrop: a dark pill with an icon over its left end and a number or word beside it, as the
/// heart's "5 Full" and the coin's "1280".
class CurrencyPill : public Component {
public:
    void SetText(std::string text);

    Handle<IconImage> icon;
    Handle<Text> text;
};

/// A currency pill under `parent` with the icon of that name; `refName` names its text for tools.
CurrencyPill& MakeCurrencyPill(Node& parent, std::string_view icon, std::string refName = {});

}  // namespace Theme
