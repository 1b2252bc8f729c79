#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

/// The weights of the game's typeface, lightest first.
enum class FontWeight { Regular, Medium, Bold, ExtraBold, Black };

/// One weight of the game's typeface (M PLUS 2, Latin and Japanese), measured in ems and rasterised on demand.
///
/// Glyphs are rasterised at the exact pixel size they are drawn at, once, into the glyph atlas; an outline is the
/// glyph stroked outwards by a given width, so white text in an ink outline stays sharp at any size.
class Font {
public:
    /// Where a glyph's bitmap is in the atlas and where it sits relative to the pen, in pixels (y up).
    struct Bitmap {
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The face of `weight`, opened on first use; nullptr (logged once) when its file cannot be found.
    static Font* Get(FontWeight weight);
    /// A folder searched before the shipped Fonts/ assets and the system's font folder.
    static void SetFolder(std::filesystem::path folder);
    /// The weight that <b> gives text of `weight`.
    static FontWeight Heavier(FontWeight weight);

    /// Height above the baseline, depth below it (positive) and the baseline-to-baseline distance, in ems.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    float LineHeight() const { return _ascender + _descender; }
    /// The height of a capital letter above the baseline, in ems.
    float CapHeight() const { return _capHeight; }
    /// The advance of a character in ems.
    float Advance(char32_t c);
    bool HasGlyph(char32_t c) const;

    /// The bitmap of `c` at `pixelSize`; with `outlinePixels` above 0, the glyph grown by that much (the ink behind
    /// it). Empty glyphs (spaces) have zero size.
    const Bitmap& Glyph(char32_t c, int pixelSize, float outlinePixels = 0);

private:
    explicit Font(void* face);
    void Rasterise(char32_t c, int pixelSize, float outlinePixels, Bitmap& out);

    void* _face;  // FT_Face
    float _ascender = 0.8f, _descender = 0.2f, _capHeight = 0.7f;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, Bitmap> _glyphs;
    int _generation = 0;
};
