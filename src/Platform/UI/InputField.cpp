/*
 * Keeps the typed text as UTF-8 and edits it as code points, so the caret counts characters and
 * not bytes. Typing and setting text both end in Show, which copies the text to its component and
 * toggles the placeholder. Focus belongs to the event system: the field asks for it or gives it up
 * there, and OnFocusChanged starts or ends the editing. The late update then places and blinks the
 * caret.
 */
#include "Platform/UI/InputField.h"

#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"

namespace {
constexpr double kBlinkSeconds = 0.53;
}  // namespace

void InputField::OnCreate() {
    Selectable::OnCreate();
    Show();
}

void InputField::EnsureCaret() {
    // Made on first need, so that a builder may fill in the text component after adding the field.
    Text* text = textComponent.Get();
    // Does nothing once the caret exists or while there is no text component, so it can be called
    // repeatedly.
    if (_caretNode || !text) return;
    text->SetRichText(false);
    UIRect& caret = UIRect::Create(text->node(), "Caret");
    // Anchor and pivot at the lower left make the caret's position an offset from the text's lower
    // left corner, as OnLateUpdate computes it.
    caret.SetAnchors({0, 0}, {0, 0});
    caret.SetPivot({0, 0});
    caret.node().Add<LayoutElement>().ignoreLayout = true;
    auto& image = caret.node().Add<Image>();
    image.raycastTarget = false;
    caret.node().SetActive(false);
    _caretNode = caret.node();
}

bool InputField::IsFocused() const { return EventSystem::Focused() == this; }

void InputField::Focus() {
    if (!IsInteractable()) return;
    EventSystem::SetFocus(this);
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::OnFocusChanged(bool focused) {
    EnsureCaret();
    if (focused) {
        // Editing starts with the caret at the end.
        _caret = int(DecodeUtf8(_text).size());
        _lastTyped = Time::RealNow();
    } else {
        onEndEdit.Invoke(_text);
    }
    Show();
}

void InputField::OnDisable() {
    // Focus is released before the base class disables, so a hidden field does not keep receiving
    // text.
    if (IsFocused()) EventSystem::SetFocus(nullptr);
    Selectable::OnDisable();
}

void InputField::SetText(std::string text, bool notify) {
    std::u32string codes = DecodeUtf8(text);
    if (characterLimit > 0 && int(codes.size()) > characterLimit) {
        codes.resize(size_t(characterLimit));
        text.clear();
        for (char32_t c : codes) AppendUtf8(text, c);
    }
    // Compared after the cut to the limit: with a limit of 3, setting "abcd" over "abc" changes
    // nothing and raises no event.
    if (text == _text) return;
    _text = std::move(text);
    _caret = std::min(_caret, int(codes.size()));
    Show();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, int(DecodeUtf8(_text).size()));
    Show();
}

bool InputField::Accepts(char32_t c) const {
    const bool digit = c >= U'0' && c <= U'9';
    switch (contentType) {
        // A minus sign is taken only with the caret at the very front.
        case ContentType::IntegerNumber: return digit || (c == U'-' && _caret == 0);
        case ContentType::DecimalNumber: return digit || c == U'.' || (c == U'-' && _caret == 0);
        case ContentType::Alphanumeric: return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case ContentType::Standard: return c >= 0x20 || (c == U'\n' && multiLine);
    }
    return false;
}

void InputField::Type(std::string_view utf8) {
    if (!IsFocused()) return;
    std::u32string codes = DecodeUtf8(_text);
    bool changed = false;
    // Works through the input in order, so one call can mix characters and deletions: "ab\b"
    // leaves "a". A character that is refused or over the limit is skipped and the rest goes on.
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\b') {
            if (_caret > 0) codes.erase(size_t(--_caret), 1), changed = true;
        } else if ((c == U'\n' || c == U'\r') && !multiLine) {
            // What follows a line break in single-line input is dropped.
            break;
        } else if (Accepts(c) && (characterLimit <= 0 || int(codes.size()) < characterLimit)) {
            codes.insert(size_t(_caret++), 1, c);
            changed = true;
        }
    }
    _lastTyped = Time::RealNow();
    if (changed) {
        _text.clear();
        for (char32_t c : codes) AppendUtf8(_text, c);
        Show();
        onValueChanged.Invoke(_text);
    }
    // Focus is dropped last, so listeners hear of the changed text before the editing ends.
    if (!multiLine && utf8.find_first_of("\n\r") != std::string_view::npos) EventSystem::SetFocus(nullptr);
}

void InputField::Show() {
    if (Text* text = textComponent.Get()) {
        text->SetRichText(false);
        text->SetText(_text);
    }
    if (Text* hint = placeholder.Get()) hint->node().SetActive(_text.empty());
}

void InputField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    EnsureCaret();
    Node* caret = _caretNode.Get();
    Text* text = textComponent.Get();
    if (!caret || !text) return;
    // The caret stays lit while typing, then blinks.
    const double since = Time::RealNow() - _lastTyped;
    // Even intervals are lit, odd ones dark: 0.6 s after the last key falls in interval 1 (dark),
    // 1.1 s in interval 2 (lit). Typing resets the time and so lights the caret at once.
    const bool lit = IsFocused() && int(std::floor(since / kBlinkSeconds)) % 2 == 0;
    caret->SetActive(lit);
    if (!lit) return;
    const Rect r = text->CaretRect(_caret);
    auto* rect = caret->Get<UIRect>();
    rect->SetSizeDelta(r.Size());
    // The caret rectangle is in the text's space, so the text's lower left is subtracted to match
    // the caret's anchor.
    rect->SetAnchoredPosition(r.Min() - text->Area().GetRect().Min());
    caret->Get<Image>()->color = caretColor;
}
