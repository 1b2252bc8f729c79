/*
 * Toggles a pop-up list of options and keeps a caption in step with the chosen index. Show builds
 * two nodes straight under the canvas, a full-size blocker and the list, so that neither is tied
 * to the dropdown's own place in the tree; Hide takes both away. Picking a row runs SetValue, then
 * Hide. The handle to the list doubles as the open flag, so Show must set it and Hide must clear
 * it.
 */
#include "Platform/UI/Dropdown.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"

void Dropdown::OnEnable() { RefreshShownValue(); }
// The list hangs from the canvas, not from this node, so it would stay on the screen after the
// dropdown is disabled.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::SetValue(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because the
    // clamp would get an upper bound of -1.
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    // Choosing the current option again tells no listener.
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

// An index past the end, such as 0 with no options, gives an empty caption.
void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->SetText(_value < int(options.size()) ? options[size_t(_value)].text : std::string());
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

std::vector<Node*> Dropdown::Items() const {
    std::vector<Node*> items;
    if (Node* list = _list.Get())
        for (auto& child : list->Children()) items.push_back(child.get());
    return items;
}

void Dropdown::Show() {
    Canvas* canvas = Canvas::Of(node());
    if (!canvas || IsExpanded()) return;
    Node& root = canvas->node();

    // A clear sheet over everything: a tap that misses the list closes it.
    UIRect& blocker = UIRect::Create(root, "Dropdown Blocker");
    // Made before the list, so the list, a later sibling, draws over it and is hit first. The
    // image gives the button a graphic to be hit on.
    blocker.Stretch();
    blocker.node().Add<Image>().color = Vec4(0);
    blocker.node().Add<Button>().onClick.AddListener(*this, [this] { Hide(); });
    _blocker = blocker.node();

    // The list opens below the dropdown, or above it when there is no room below.
    const Rect own = Get<UIRect>()->WorldRect();
    const float scale = canvas->ScaleFactor();
    const float height = itemHeight * float(options.size());
    const Rect area = canvas->PixelRect();
    // World y points up. Five rows of 90 at scale 0.5 take 225 pixels: a dropdown whose lower edge
    // is at 300, in an area that starts at 0, opens downwards, one at 200 upwards.
    const bool below = own.y - height * scale >= area.y;
    UIRect& list = UIRect::Create(root, "Dropdown List");
    list.SetPivot({0.5f, below ? 1.f : 0.f});
    list.SetSizeDelta({own.width / scale, height});
    const Vec2 anchor = root.InverseTransformPoint({own.x + own.width * 0.5f, below ? own.y : own.y + own.height, 0});
    list.SetAnchoredPosition(anchor);
    auto& background = list.node().Add<Image>();
    background.sprite = listSprite;
    background.type = Image::Type::Sliced;
    background.color = listColor;
    auto& column = list.node().Add<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    _list = list.node();

    const Text* caption = captionText.Get();
    for (int i = 0; i < int(options.size()); ++i) {
        UIRect& item = UIRect::Create(list.node(), "Item " + std::to_string(i));
        item.node().Add<LayoutElement>().preferredHeight = itemHeight;
        item.node().Add<Image>().color = i == _value ? selectedItemColor : itemColor;
        item.node().Add<Button>().onClick.AddListener(*this, [this, i] {
            SetValue(i);
            Hide();
        });
        UIRect& label = UIRect::Create(item.node(), "Label");
        label.Stretch({16, 0, 16, 0});
        auto& text = label.node().Add<Text>();
        text.SetText(options[size_t(i)].text);
        if (caption) {
            text.SetFontSize(caption->FontSize());
            text.SetWeight(caption->Weight());
            text.color = caption->color;
            text.outlineColor = caption->outlineColor;
            text.outlineWidth = caption->outlineWidth;
        }
    }
}

void Dropdown::Hide() {
    for (Handle<Node>* part : {&_blocker, &_list})
        if (Node* n = part->Get()) {
            n->SetActive(false);
            Destroy(*n);
            *part = nullptr;
        }
}
