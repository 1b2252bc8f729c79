#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

class Text;

/// A field the player types into: a tap focuses it, EventSystem::TypeText types into it, a tap elsewhere (or a
/// new line in a single-line field) ends the editing.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    /// Shows what was typed (its markup is turned off); `placeholder` shows while the field is empty.
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    /// The most characters it takes; 0 for no limit.
    int characterLimit = 0;
    bool multiLine = false;
    Vec4 caretColor{27 / 255.f, 20 / 255.f, 71 / 255.f, 1};

    /// Each change of the text, with the new text.
    UIEvent<const std::string&> onValueChanged;
    /// The editing ended (focus lost or submitted), with the text.
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text, bool notify = true);
    bool IsFocused() const;
    /// The caret as a count of characters before it.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    void Focus();

    /// Inserts text at the caret: '\b' deletes the character before it, '\n' ends single-line editing.
    void Type(std::string_view utf8);
    /// Called by the event system when the field gains or loses focus.
    void OnFocusChanged(bool focused);
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t c) const;
    void EnsureCaret();
    void Show();

    std::string _text;
    int _caret = 0;
    double _lastTyped = 0;
    Handle<Node> _caretNode;
};
