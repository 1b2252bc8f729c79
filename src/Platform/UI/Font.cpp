/*
 * Opens one FreeType face per weight on first use and answers two kinds of question about it:
 * measures in ems, which hold at any size, and bitmaps at an exact pixel size, placed in the glyph
 * atlas. Get finds the file and keeps the face for the rest of the run; Glyph goes through its
 * cache and calls Rasterise on a miss. Cached positions are good for one atlas generation, so
 * Glyph compares generations before it looks one up.
 */
#include "Platform/UI/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <array>
#include <cmath>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/GlyphAtlas.h"

namespace {
constexpr const char* kSystemFolder = "/usr/share/fonts/opentype/mplus";
// Indexed by FontWeight, so the order must match the enum.
constexpr std::array<const char*, 5> kFiles = {"Mplus2-Regular.otf", "Mplus2-Medium.otf", "Mplus2-Bold.otf",
                                               "Mplus2-ExtraBold.otf", "Mplus2-Black.otf"};

struct State {
    FT_Library library = nullptr;
    std::filesystem::path folder;
    std::array<std::unique_ptr<Font>, 5> fonts;
    // Set on the first attempt, so a failed weight is neither searched for nor logged again.
    std::array<bool, 5> tried{};
};

State& Faces() {
    static State state;
    return state;
}

// The choice is made for each file, so a folder that holds only some weights overrides just those.
std::filesystem::path FindFile(const char* file) {
    const auto& folder = Faces().folder;
    if (!folder.empty() && std::filesystem::exists(folder / file)) return folder / file;
    if (auto shipped = Assets::Find(std::string("Fonts/") + file); !shipped.empty()) return shipped;
    if (std::filesystem::exists(std::filesystem::path(kSystemFolder) / file))
        return std::filesystem::path(kSystemFolder) / file;
    return {};
}

// Bits 0 to 31 hold the character, 32 to 43 the pixel size, 44 to 55 the outline in quarter
// pixels. An outline of 1.5 is stored as 6, and so is 1.6, which therefore shares the bitmap of
// whichever came first.
uint64_t GlyphKey(char32_t c, int pixelSize, float outlinePixels) {
    const uint64_t outline = uint64_t(std::lround(outlinePixels * 4));
    return uint64_t(c) | uint64_t(pixelSize & 0xfff) << 32 | (outline & 0xfff) << 44;
}
}  // namespace

Font::Font(void* face) : _face(face) {
    auto* f = static_cast<FT_Face>(face);
    const float units = float(f->units_per_EM);
    // The typographic metrics span the em square that the letters and ideographs are designed in; the line
    // metrics leave room for stacked accents, which would make every centred label sit low and shrink early.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    const bool typographic = os2 && os2->version != 0xFFFF && os2->sTypoAscender > 0;
    _ascender = float(typographic ? os2->sTypoAscender : f->ascender) / units;
    // Font files store depth below the baseline as a negative number: -120 in a 1000-unit em
    // becomes 0.12.
    _descender = -float(typographic ? os2->sTypoDescender : f->descender) / units;
    // Measured on the letter itself: the table's own figure is missing from older faces.
    if (FT_Load_Char(f, 'H', FT_LOAD_NO_SCALE) == 0 && f->glyph->metrics.horiBearingY > 0)
        _capHeight = float(f->glyph->metrics.horiBearingY) / units;
    _generation = GlyphAtlas::Generation();
}

Font::~Font() { FT_Done_Face(static_cast<FT_Face>(_face)); }

// Has no effect on weights that Get has already tried.
void Font::SetFolder(std::filesystem::path folder) { Faces().folder = std::move(folder); }

FontWeight Font::Heavier(FontWeight weight) {
    // Two steps up, held at the top: Bold, ExtraBold and Black all give Black.
    switch (weight) {
        case FontWeight::Regular: return FontWeight::Bold;
        case FontWeight::Medium: return FontWeight::ExtraBold;
        default: return FontWeight::Black;
    }
}

Font* Font::Get(FontWeight weight) {
    State& s = Faces();
    const size_t i = size_t(weight);
    if (s.fonts[i] || s.tried[i]) return s.fonts[i].get();
    s.tried[i] = true;
    if (!s.library && FT_Init_FreeType(&s.library) != 0) {
        Log::Error("FreeType does not start");
        return nullptr;
    }
    const auto path = FindFile(kFiles[i]);
    FT_Face face = nullptr;
    if (path.empty() || FT_New_Face(s.library, path.c_str(), 0, &face) != 0) {
        Log::Error("Missing font \"{}\"", kFiles[i]);
        return nullptr;
    }
    s.fonts[i].reset(new Font(face));
    return s.fonts[i].get();
}

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(static_cast<FT_Face>(_face), c) != 0; }

float Font::Advance(char32_t c) {
    if (auto it = _advances.find(c); it != _advances.end()) return it->second;
    auto* face = static_cast<FT_Face>(_face);
    float advance = 0;
    // Unscaled font units divided by the em: 600 of 1000 gives 0.6, or 28.8 pixels at size 48. A
    // failure is cached as 0.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE) == 0)
        advance = float(face->glyph->advance.x) / float(face->units_per_EM);
    _advances.emplace(c, advance);
    return advance;
}

// The reference lasts until the cache is next cleared, which any later call may do, so use it
// before then. A glyph that fails or is empty is cached with zero size.
const Font::Bitmap& Font::Glyph(char32_t c, int pixelSize, float outlinePixels) {
    if (_generation != GlyphAtlas::Generation()) {
        _glyphs.clear();
        _generation = GlyphAtlas::Generation();
    }
    const uint64_t key = GlyphKey(c, pixelSize, outlinePixels);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    Bitmap& bitmap = _glyphs[key];
    Rasterise(c, pixelSize, outlinePixels, bitmap);
    return bitmap;
}

void Font::Rasterise(char32_t c, int pixelSize, float outlinePixels, Bitmap& out) {
    auto* face = static_cast<FT_Face>(_face);
    // At 72 dpi a point is a pixel, and sizes are in 64ths, so the em comes out at exactly
    // `pixelSize` pixels.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize) * 64, 72, 72);
    // Light hinting snaps only vertically, so the letters keep the spacing that layout measured.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return;
    if (outlinePixels > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(Faces().library, &stroker);
        FT_Stroker_Set(stroker, FT_Fixed(outlinePixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bm = bitmapGlyph->bitmap;
        const int w = int(bm.width), h = int(bm.rows);
        if (w > 0 && h > 0) {
            // FreeType rows may be padded (`pitch`); the atlas takes them packed.
            std::vector<uint8_t> pixels(size_t(w) * h);
            for (int row = 0; row < h; ++row)
                std::copy_n(bm.buffer + row * bm.pitch, w, pixels.begin() + size_t(row) * w);
            // Size and offsets are set only once there is room, so a glyph that does not fit stays
            // empty.
            if (GlyphAtlas::Add(w, h, pixels, out.x, out.y)) {
                out.width = w, out.height = h;
                out.left = bitmapGlyph->left, out.top = bitmapGlyph->top;
            }
        }
    }
    FT_Done_Glyph(glyph);
}
