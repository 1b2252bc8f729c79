/*
 * Parses a string into styled characters, lays them out in the node's rectangle and emits quads
 * for them. Setters only mark the cached result stale; Refresh rebuilds it when a measurement,
 * caret query or draw next asks. Populate then draws whole layers in order: shadow, outline, fill
 * and inline sprites.
 */
#include "Platform/UI/Text.h"

#include <cmath>
#include <limits>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/GlyphAtlas.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIMeshBuilder.h"

namespace {
constexpr float kScaleSteps = 16;  // raster sizes under a scaled node come in sixteenths, so a tween rasterises few
constexpr float kCaretWidth = 3;
}  // namespace

void Text::Changed() {
    _dirty = true;
    UI::MarkLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Text::SetWeight(FontWeight weight) {
    if (weight == _weight) return;
    _weight = weight;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _settings.alignment = alignment;
    // Alignment does not enter the preferred sizes, so only this text is laid out again, not the
    // interface around it.
    _dirty = true;
}

void Text::SetWrap(bool wrap) {
    _settings.wrap = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _settings.lineSpacing = spacing;
    Changed();
}

void Text::SetBestFit(bool shrink, float minSize) {
    _settings.shrinkToFit = shrink;
    _minFontSize = minSize;
    Changed();
}

void Text::SetRichText(bool markup) {
    _markup = markup;
    Changed();
}

const RichText& Text::Characters() {
    Refresh();
    return _chars;
}

void Text::Refresh() {
    const Vec2 size = Area().Size();
    // The rectangle and outlineWidth can change without going through a setter, so both are
    // compared with the values last used.
    if (!_dirty && size == _laidOutSize && outlineWidth == _laidOutOutline) return;
    // A mere resize keeps the parsed characters and only repeats the layout.
    if (_dirty) _chars = RichText::Parse(_text, _weight, _fontSize, _markup);
    _dirty = false;
    _laidOutSize = size;
    _laidOutOutline = outlineWidth;
    Rect box = Area().GetRect();
    // Makes room for the outline inside the box, capped at half of each side so the box never
    // turns negative: an outline of 8 in a box 10 wide and 40 high insets by 5.
    const float inset = std::min({outlineWidth, box.width * 0.5f, box.height * 0.5f});
    box = {box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    TextLayoutSettings settings = _settings;
    // The smallest size becomes a scale: 20 against a font size of 40 gives 0.5. The cap at 1
    // covers a minimum larger than the font size.
    settings.minScale = _fontSize > 0 ? std::min(1.f, _minFontSize / _fontSize) : 1.f;
    _layout = LayoutText(_chars, box, settings);
}

const TextLayout& Text::Layout() {
    Refresh();
    return _layout;
}

float Text::FittedFontSize() { return _fontSize * Layout().scale; }

Rect Text::TextBounds() {
    const Rect b = Layout().bounds;
    // Empty bounds are returned without padding, so a text with nothing to show does not gain the
    // size of its outline.
    if (b.width <= 0 && b.height <= 0) return b;
    return {b.x - outlineWidth, b.y - outlineWidth, b.width + 2 * outlineWidth, b.height + 2 * outlineWidth};
}

float Text::PreferredWidth() {
    Refresh();
    return MeasureText(_chars, std::numeric_limits<float>::infinity(), _settings.lineSpacing).x + 2 * outlineWidth;
}

float Text::PreferredHeight() {
    Refresh();
    // The wrapped height depends on the current width, so the width must be settled before this is
    // asked. A width used up by the outline counts as unlimited.
    const float width = Area().Size().x - 2 * outlineWidth;
    const float maxWidth = _settings.wrap && width > 0 ? width : std::numeric_limits<float>::infinity();
    return MeasureText(_chars, maxWidth, _settings.lineSpacing).y + 2 * outlineWidth;
}

float Text::PreferredSize(UIRect::Axis axis) const {
    // Measuring may rebuild the cached parse and layout, which this const query has to allow.
    auto* self = const_cast<Text*>(this);
    return axis == UIRect::Axis::Horizontal ? self->PreferredWidth() : self->PreferredHeight();
}

Rect Text::CaretRect(int index) {
    const TextLayout& layout = Layout();
    Font* font = Font::Get(_weight);
    const float size = _fontSize * layout.scale;
    const float ascent = (font ? font->Ascender() : 0.8f) * size, descent = (font ? font->Descender() : 0.2f) * size;
    Vec2 pen{0};
    if (layout.placed.empty()) {
        const Rect box = Area().GetRect();
        // The alignment value is read as a cell of a three by three grid, rows from the top: 5
        // gives h = 1 and row 1, the right end of the middle row.
        const float h = float(int(_settings.alignment) % 3) * 0.5f;
        const int row = int(_settings.alignment) / 3;
        const float top = row == 0   ? box.y + box.height
                          : row == 1 ? box.y + (box.height + ascent + descent) * 0.5f
                                     : box.y + ascent + descent;
        pen = {box.x + box.width * h, top - ascent};
    } else {
        // Starts after the last placed character, which serves an index past the end; otherwise
        // the first placed character at or after the index wins, so one that was not placed falls
        // to the next.
        pen = layout.placed.back().pen + Vec2(layout.placed.back().width, 0);
        for (const PlacedChar& p : layout.placed)
            if (p.index >= index) {
                pen = p.pen;
                break;
            }
    }
    return {pen.x, pen.y - descent, kCaretWidth, ascent + descent};
}

float Text::RasterScale(const UIMeshBuilder& mesh) const {
    const Canvas* canvas = Canvas::Of(node());
    const float canvasScale = canvas ? canvas->ScaleFactor() : 1.f;
    const float actual = glm::length(Vec2(mesh.Matrix()[0]));
    float relative = actual / canvasScale;
    // Within one percent of the canvas scale the glyphs keep its exact size. Beyond that, a canvas
    // scale of 2 and an actual 2.1 give 1.05, rounded to 17/16, so the raster scale is 2.125. The
    // floor of one step keeps it from reaching zero.
    if (std::abs(relative - 1) > 0.01f)
        relative = std::max(1.f, std::round(relative * kScaleSteps)) / kScaleSteps;
    else
        relative = 1;
    return canvasScale * relative;
}

void Text::Populate(UIMeshBuilder& mesh) {
    const TextLayout& layout = Layout();
    if (layout.placed.empty()) return;
    const Mat4& m = mesh.Matrix();
    const float actual = glm::length(Vec2(m[0]));
    if (actual <= 0) return;
    const float raster = RasterScale(mesh);
    // Makes up for the rounded raster scale: 2.1 over 2.125 shrinks each bitmap to about 0.988, so
    // the text still scales smoothly.
    const float ratio = actual / raster;
    const Vec2 ex = Vec2(m[0]) / actual * ratio;
    const Vec2 ey = Vec2(m[1]) / std::max(glm::length(Vec2(m[1])), 1e-6f) * ratio;
    const bool upright = std::abs(m[0].y) < 1e-4f && std::abs(m[1].x) < 1e-4f;
    // Quarter-pixel steps limit how many outlined bitmaps are needed: 1.3 at raster scale 2
    // becomes 2.5. An outline that rounds to zero is not drawn.
    const float outlinePixels = std::round(outlineWidth * raster * 4) / 4;
    const bool outlined = outlinePixels > 0 && outlineColor.a > 0;

    auto drawGlyphs = [&](Vec2 offset, float outline, auto colorOf) {
        mesh.SetAtlas();
        for (const PlacedChar& p : layout.placed) {
            const RichChar& c = _chars.chars[size_t(p.index)];
            if (c.sprite >= 0 || c.code == U' ') continue;
            Font* font = Font::Get(c.weight);
            if (!font) continue;
            const int pixelSize = std::max(1, int(std::lround(p.size * raster)));
            const Font::Bitmap& b = font->Glyph(c.code, pixelSize, outline);
            if (b.width == 0) continue;
            Vec2 pen = mesh.ToWorld(p.pen + offset);
            if (upright) pen = glm::round(pen);  // whole pixels keep the glyph's edges where they were rasterised
            // Bitmap offsets count from the pen in raster pixels, with top measured upward from
            // the baseline; ex and ey turn them into window directions.
            const Vec2 x0 = ex * float(b.left), x1 = ex * float(b.left + b.width);
            const Vec2 y0 = ey * float(b.top - b.height), y1 = ey * float(b.top);
            mesh.AddWorldQuad({pen + x0 + y0, pen + x0 + y1, pen + x1 + y1, pen + x1 + y0},
                              {float(b.x), float(b.y + b.height), float(b.x + b.width), float(b.y)}, colorOf(c));
        }
    };
    if (shadowColor.a > 0) {
        const Vec4 shadow(Vec3(shadowColor), shadowColor.a * color.a);
        // The shadow uses the outlined glyphs when there is an outline, so it matches the full
        // silhouette.
        drawGlyphs(shadowOffset, outlined ? outlinePixels : 0.f, [&](const RichChar&) { return shadow; });
    }
    if (outlined) {
        const Vec4 ink(Vec3(outlineColor), outlineColor.a * color.a);
        drawGlyphs(Vec2(0), outlinePixels, [&](const RichChar&) { return ink; });
    }
    // Drawn after the whole outline layer, so that no glyph's outline covers its neighbour's fill.
    // A markup colour still fades with the text: alpha 0.5 on both gives 0.25.
    drawGlyphs(Vec2(0), 0.f,
               [&](const RichChar& c) { return c.hasColor ? Vec4(Vec3(c.color), c.color.a * color.a) : color; });

    for (const PlacedChar& p : layout.placed) {
        const RichChar& c = _chars.chars[size_t(p.index)];
        if (c.sprite < 0) continue;
        const Sprite& sprite = _chars.sprites[size_t(c.sprite)];
        Font* font = Font::Get(c.weight);
        const float bottom = p.pen.y + (InlineSpriteMiddle(font) - kInlineSpriteHeight * 0.5f) * p.size;
        if (sprite.region)
            mesh.SetAtlas();
        else
            mesh.SetTexture(sprite.texture);
        // Only the text's alpha is passed on, so the picture keeps its own colours while fading
        // along.
        mesh.AddQuad({p.pen.x, bottom}, {p.pen.x + p.width, bottom + p.size * kInlineSpriteHeight}, sprite.UV(),
                     Vec4(1, 1, 1, color.a));
    }
}
