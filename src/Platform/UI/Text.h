#pragma once

#include <string>

#include "Platform/UI/Font.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/TextLayout.h"

/// A text drawn in its rectangle, in the game's typeface, with optional markup, an outline and a shadow.
///
/// By default it shrinks to fit: when the text at its font size would overflow the rectangle (or cut a word), every
/// size in it is scaled down by one factor until it fits, so it is never clipped. Glyphs are rasterised at the exact
/// pixel size they are drawn at.
class Text : public Graphic {
public:
    /// The ink of the game's outlines.
    static constexpr Vec4 kInk{27 / 255.f, 20 / 255.f, 71 / 255.f, 1};

    /// Drawn around each letter, behind it; a width of 0 draws none (canvas units).
    Vec4 outlineColor = kInk;
    float outlineWidth = 0;
    /// A copy of the outlined letters behind everything, moved by `shadowOffset` (canvas units); clear: none.
    Vec4 shadowColor{0};
    Vec2 shadowOffset{0, -4};

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    FontWeight Weight() const { return _weight; }
    void SetWeight(FontWeight weight);
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _settings.wrap; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool BestFit() const { return _settings.shrinkToFit; }
    /// Shrinks to fit (on by default), no smaller than `minSize`.
    void SetBestFit(bool shrink, float minSize = 1);
    bool RichTextEnabled() const { return _markup; }
    void SetRichText(bool markup);

    /// The width of the text on one line at its font size, outline included.
    float PreferredWidth();
    /// The height of the text wrapped in the current width at its font size, outline included.
    float PreferredHeight();
    float PreferredSize(UIRect::Axis axis) const override;
    /// The size the text is drawn at after shrinking to fit.
    float FittedFontSize();
    /// The lines as they are placed in the current rectangle.
    const TextLayout& Layout();
    /// The parsed characters behind Layout().
    const RichText& Characters();
    /// Where the drawn letters lie in the node's space, outline included.
    Rect TextBounds();
    /// A thin rectangle before character `index` (or after the last), for a caret.
    Rect CaretRect(int index);

    void Populate(UIMeshBuilder& mesh) override;

private:
    void Changed();
    void Refresh();
    float RasterScale(const UIMeshBuilder& mesh) const;

    std::string _text;
    float _fontSize = 40;
    FontWeight _weight = FontWeight::ExtraBold;
    float _minFontSize = 1;
    bool _markup = true;
    TextLayoutSettings _settings;

    bool _dirty = true;
    Vec2 _laidOutSize{-1};
    float _laidOutOutline = -1;
    RichText _chars;
    TextLayout _layout;
};
