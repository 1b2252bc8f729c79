#pragma once

#include <string>
#include <vector>

#include "Platform/UI/Selectable.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/UIEvent.h"

class Text;

/// A button that shows the chosen option and, when tapped, a list of all of them over everything else; a tap on
/// an option chooses it, a tap outside closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        Sprite image;
    };

    std::vector<Option> options;
    /// Shows the chosen option's text; the list's items copy its style.
    Handle<Text> captionText;
    /// The list: a row height in canvas units, its background and its rows' colours.
    float itemHeight = 90;
    Sprite listSprite;
    Vec4 listColor{1};
    Vec4 itemColor{0, 0, 0, 0};
    Vec4 selectedItemColor{0, 0, 0, 0.12f};
    UIEvent<int> onValueChanged;

    int Value() const { return _value; }
    /// Chooses an option by index (clamped); `notify` false leaves the listeners out.
    void SetValue(int value, bool notify = true);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return bool(_list); }
    /// The open list's rows, for tests and tools; empty when closed.
    std::vector<Node*> Items() const;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _value = 0;
    Handle<Node> _blocker, _list;
};
