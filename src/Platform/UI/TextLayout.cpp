/*
 * Turns parsed characters into pen positions inside a box. BreakLines measures the characters at a
 * given scale and fills lines, Fits compares the outcome with the box, and Place aligns the lines.
 * LayoutText tries scale 1 first; if that overflows and shrinking is allowed, it repeats the first
 * two steps at smaller scales and places only the lines it settles on. Nothing is kept between
 * calls. The advances in Lines are already scaled, so Place must be given the scale those lines
 * were broken at.
 */
#include "Platform/UI/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSlack = 0.01f;  // canvas units of rounding that still count as fitting
// Each step breaks the whole text again and halves the interval, so twelve leave an uncertainty of
// (1 - minScale) / 4096.
constexpr int kFitSteps = 12;

// A no-break space (U+00A0) is not listed, so it counts as a letter and keeps its neighbours in
// one run. Newlines are handled apart, in BreakLines.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

/// Letters of scripts written without spaces: a line may break before any of them.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0xAC00 && c <= 0xD7AF);
}

/// Punctuation that must not start a line.
bool NoBreakBefore(char32_t c) {
    // BreakLines adds these to the run before them, so a closing bracket or full stop moves to the
    // next line together with its ideograph or word.
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー」』）】〕〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Distances from the baseline, both positive for ordinary letters: ascent upwards, descent
// downwards.
struct Metrics {
    float ascent = 0, descent = 0, advance = 0;
};

// Works without a font too: the fixed proportions keep lines from collapsing to zero height or
// width.
Metrics Measure(const RichText& text, const RichChar& c, float scale) {
    const float size = c.size * scale;
    Font* font = Font::Get(c.weight);
    const float ascent = font ? font->Ascender() : 0.8f, descent = font ? font->Descender() : 0.2f;
    // A sprite is centred on the middle of the letters and may reach below the baseline. With no
    // font and size 40 it is 44 high and centred at 14, which gives an ascent of 36 and a descent
    // of 8; a picture twice as wide as high advances 88. One with no height is taken as square.
    if (c.sprite >= 0) {
        const Vec2 natural = text.sprites[size_t(c.sprite)].Size();
        const float height = size * kInlineSpriteHeight;
        const float width = natural.y > 0 ? height * natural.x / natural.y : height;
        const float middle = InlineSpriteMiddle(font) * size;
        return {middle + height * 0.5f, height * 0.5f - middle, width};
    }
    return {ascent * size, descent * size, font ? font->Advance(c.code) * size : size * 0.5f};
}

// The range is half open and leaves out the newline that ended it. Trailing spaces stay in the
// range but not in the width, so they do not push centred or right-aligned text aside.
struct Line {
    int begin = 0, end = 0;  // chars
    float width = 0;         // without trailing spaces
    float ascent = 0, descent = 0;
};

// `advances` has one entry per character of the text, newlines included, so it is indexed by
// character and not by line.
struct Lines {
    std::vector<Line> lines;
    std::vector<float> advances;
    float width = 0, height = 0;
    bool cutWord = false;
};

/// Greedy line filling, one unbreakable run at a time: a word with its trailing spaces, or one ideograph.
Lines BreakLines(const RichText& text, float scale, float maxWidth, float lineSpacing) {
    Lines out;
    const int n = int(text.chars.size());
    out.advances.resize(size_t(n));
    std::vector<Metrics> metrics;
    metrics.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        metrics.push_back(Measure(text, text.chars[size_t(i)], scale));
        out.advances[size_t(i)] = metrics.back().advance;
    }

    Line line;
    float penX = 0;  // with trailing spaces
    // Closes the line before `end` and starts another at `next`. The two differ only for a
    // newline, which belongs to neither line. The width has to be set beforehand, since the line
    // is stored as it stands.
    auto finish = [&](int end, int next) {
        line.end = end;
        out.lines.push_back(line);
        line = Line{next, next};
        penX = 0;
    };
    int i = 0;
    while (i < n) {
        if (text.chars[size_t(i)].code == U'\n') {
            finish(i, i + 1);
            ++i;
            continue;
        }
        // One run: letters up to a space or an ideograph, then the spaces after them.
        int j = i;
        if (IsIdeographic(text.chars[size_t(j)].code))
            ++j;
        else
            while (j < n && !IsSpace(text.chars[size_t(j)].code) && text.chars[size_t(j)].code != U'\n' &&
                   !IsIdeographic(text.chars[size_t(j)].code))
                ++j;
        while (j < n && NoBreakBefore(text.chars[size_t(j)].code)) ++j;
        // A run that begins with a space has no letters at all; it still advances, because the
        // spaces are consumed here.
        const int lettersEnd = j;
        while (j < n && IsSpace(text.chars[size_t(j)].code)) ++j;
        float letters = 0, spaces = 0;
        for (int k = i; k < lettersEnd; ++k) letters += out.advances[size_t(k)];
        for (int k = lettersEnd; k < j; ++k) spaces += out.advances[size_t(k)];

        // Only letters can force a break; trailing spaces may hang over the edge. At a width of
        // 100 with the pen at 80, a word of 20 stays and one of 25 moves down. Without wrapping
        // the width is infinite, so neither this test nor the next one succeeds.
        if (penX > 0 && penX + letters > maxWidth + kSlack) finish(i, i);
        if (penX == 0 && letters > maxWidth + kSlack) {
            // A word wider than the whole line is cut where it overflows.
            for (int k = i; k < lettersEnd; ++k) {
                // Requiring a pen beyond 0 puts at least one character on each line, however
                // narrow the box. Five letters of 30 in a width of 100 become three (90) and two
                // (60).
                if (penX > 0 && penX + out.advances[size_t(k)] > maxWidth + kSlack) {
                    out.cutWord = true;
                    line.width = penX;
                    finish(k, k);
                }
                penX += out.advances[size_t(k)];
                line.ascent = std::max(line.ascent, metrics[size_t(k)].ascent);
                line.descent = std::max(line.descent, metrics[size_t(k)].descent);
            }
            line.width = penX;
            penX += spaces;
            i = j;
            continue;
        }
        for (int k = i; k < j; ++k) {
            line.ascent = std::max(line.ascent, metrics[size_t(k)].ascent);
            line.descent = std::max(line.descent, metrics[size_t(k)].descent);
        }
        line.width = penX + letters;
        penX += letters + spaces;
        i = j;
    }
    // Closes the last line even when nothing is on it: "a" followed by a newline gives two lines,
    // and an empty text gives one line of no height.
    finish(n, n);

    // Empty lines take the height of the text's first size.
    const RichChar fallback = text.chars.empty() ? RichChar{} : text.chars.front();
    for (Line& l : out.lines)
        if (l.ascent == 0 && l.descent == 0) {
            const Metrics m = text.chars.empty() ? Metrics{} : Measure(text, fallback, scale);
            l.ascent = m.ascent, l.descent = m.descent;
        }
    // Line spacing stretches the gaps between baselines, not the outer edges. Two lines of ascent
    // 32 and descent 8 at spacing 1.5 are 32 + 40 * 1.5 + 8 = 100 high.
    for (size_t k = 0; k < out.lines.size(); ++k) {
        const Line& l = out.lines[k];
        out.width = std::max(out.width, l.width);
        out.height += k == 0 ? l.ascent : (out.lines[k - 1].descent + l.ascent) * lineSpacing;
    }
    if (!out.lines.empty()) out.height += out.lines.back().descent;
    return out;
}

// The width is checked only without wrapping; otherwise BreakLines has already broken against it
// and reports a split word in `cutWord`.
bool Fits(const Lines& lines, const Rect& box, bool wrap) {
    return !lines.cutWord && lines.height <= box.height + kSlack && (wrap || lines.width <= box.width + kSlack);
}

TextLayout Place(const RichText& text, const Lines& lines, const Rect& box, TextAnchor alignment, float scale,
                 float lineSpacing) {
    TextLayout out;
    out.scale = scale;
    out.lineCount = int(lines.lines.size());
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so 5 % 3 = 2
    // gives the right edge and 5 / 3 = 1 the middle row.
    const int a = int(alignment);
    const float hFraction = float(a % 3) * 0.5f;  // left, centre, right
    const int row = a / 3;                        // upper, middle, lower
    // The top edge of the block, with y growing upwards. In the middle row, a block 60 high in a
    // box from 0 to 100 starts at 80 and ends at 20.
    const float top = row == 0   ? box.y + box.height
                      : row == 1 ? box.y + (box.height + lines.height) * 0.5f
                                 : box.y + lines.height;
    out.bounds = {box.x + (box.width - lines.width) * hFraction, top - lines.height, lines.width, lines.height};
    float baseline = top;
    for (size_t k = 0; k < lines.lines.size(); ++k) {
        const Line& l = lines.lines[k];
        // Must add up the same way as the height in BreakLines, or the last line would not end at
        // the lower edge of `bounds`.
        baseline -= k == 0 ? l.ascent : (lines.lines[k - 1].descent + l.ascent) * lineSpacing;
        float x = box.x + (box.width - l.width) * hFraction;
        for (int i = l.begin; i < l.end; ++i) {
            const RichChar& c = text.chars[size_t(i)];
            if (c.code == U'\n') continue;
            out.placed.push_back({i, {x, baseline}, c.size * scale, lines.advances[size_t(i)]});
            x += lines.advances[size_t(i)];
        }
    }
    return out;
}
}  // namespace

TextLayout LayoutText(const RichText& text, const Rect& box, const TextLayoutSettings& settings) {
    const float maxWidth = settings.wrap ? box.width : std::numeric_limits<float>::infinity();
    Lines lines = BreakLines(text, 1, maxWidth, settings.lineSpacing);
    float scale = 1;
    bool fits = Fits(lines, box, settings.wrap);
    if (!fits && settings.shrinkToFit) {
        // The largest scale that fits, by halving the interval between one that does and one that does not.
        float lo = settings.minScale, hi = 1;
        // `best` holds the lines for `lo` throughout, so the scale and the lines given to Place
        // match. If even the smallest scale overflows, that layout is used and `fits` stays false.
        Lines best = BreakLines(text, lo, maxWidth, settings.lineSpacing);
        fits = Fits(best, box, settings.wrap);
        if (fits)
            for (int step = 0; step < kFitSteps; ++step) {
                const float mid = (lo + hi) * 0.5f;
                Lines trial = BreakLines(text, mid, maxWidth, settings.lineSpacing);
                if (Fits(trial, box, settings.wrap))
                    lo = mid, best = std::move(trial);
                else
                    hi = mid;
            }
        scale = lo;
        lines = std::move(best);
    }
    TextLayout out = Place(text, lines, box, settings.alignment, scale, settings.lineSpacing);
    out.fits = fits;
    return out;
}

// An infinite `maxWidth` breaks at newlines only, which gives the natural width of the text.
Vec2 MeasureText(const RichText& text, float maxWidth, float lineSpacing) {
    const Lines lines = BreakLines(text, 1, maxWidth, lineSpacing);
    return {lines.width, lines.height};
}
