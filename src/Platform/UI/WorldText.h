#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/Renderable.h"
#include "Platform/Render/ShaderProperties.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextLayout.h"

class Material;
class Mesh;

/// A short text in the 3D scene (a count or a number on an object), in the game's typeface with the interface's
/// markup, lying in the node's x-y plane and read from its -z side, as a sprite is; or turned to face the camera.
///
/// Sizes are in the node's units before its scale. The letters are rasterised at the pixel size they cover on
/// screen, in steps of a twelfth of an octave: the text is built again only when its text, its look or that size
/// changes, and then draws in one call. Put it a little above the face it sits on (or turn `depthTest` off) so the
/// face does not cover it.
class WorldText : public Renderable {
public:
    enum class HorizontalAlignment { Left, Center, Right };
    /// Top puts the capitals' tops at the node, Middle centres the capitals on it (first line's tops to last line's
    /// baseline), Bottom puts the last line's baseline on it.
    enum class VerticalAlignment { Top, Middle, Bottom };

    /// The height of a capital letter (a digit) in the node's units; <size=N> in the markup is one too.
    float fontSize = 1;
    FontWeight weight = FontWeight::Black;
    /// The letters' colour; a <color> tag overrides it, and its alpha fades the whole text.
    Vec4 color{1};
    /// Drawn around each letter, behind it, `outlineWidth` wide (node units); a width of 0 draws none.
    Vec4 outlineColor = Text::kInk;
    float outlineWidth = 0.14f;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    /// The widest the text may be, outline included: a longer one is shrunk to fit; 0 lets it be as wide as it is.
    float maxWidth = 0;
    float lineSpacing = 1;
    /// Reads the markup of the interface's texts (see RichText); off, tags show as written.
    bool richText = true;
    /// Turns to face the camera, keeping the node's position and scale.
    bool billboard = false;
    /// Off: drawn over everything drawn before it, the object it sits on included.
    bool depthTest = true;
    /// Shaded by the scene's light and shadows like the lit surfaces round it; unlit reads best.
    bool lit = false;

    WorldText();
    ~WorldText() override;

    const std::string& GetText() const { return _text; }
    /// Sets the text, UTF-8 with optional markup.
    void SetText(std::string utf8);

    /// Where the text's lines lie in the node's x-y plane (ascender to descender), outline included.
    Rect Bounds() const;
    /// How much the sizes were scaled to fit `maxWidth` (1: not at all).
    float FittedScale() const;
    /// The em size, in pixels, the letters of `fontSize` were last rasterised at (0 before the first draw).
    int RasterPixelSize() const { return _rasterEm; }

    void Draw(const DrawContext& context) override;
    int RenderQueue() const override { return kTransparent; }
    bool WorldBounds(::Bounds& bounds) const override;
    const void* BatchKey() const override;

private:
    /// What the layout depends on, to see when it must be done again.
    struct LayoutInputs {
        unsigned textVersion = 0;
        float fontSize = 0, outlineWidth = 0, maxWidth = 0, lineSpacing = 0;
        FontWeight weight = FontWeight::Regular;
        HorizontalAlignment horizontal = HorizontalAlignment::Center;
        VerticalAlignment vertical = VerticalAlignment::Middle;
        bool richText = true;
        bool operator==(const LayoutInputs&) const = default;
    };
    /// What the triangles depend on besides the layout.
    struct MeshInputs {
        unsigned layoutVersion = 0;
        int rasterLevel = 0, atlasGeneration = -1;
        Vec4 color{0}, outlineColor{0};
        bool operator==(const MeshInputs&) const = default;
    };

    void RefreshLayout() const;
    Mat4 Model(const DrawContext* context) const;
    void ChooseRasterLevel(float pixelsPerUnit);
    void BuildMesh();

    std::string _text;
    unsigned _textVersion = 1;

    mutable LayoutInputs _laidOut;
    mutable unsigned _layoutVersion = 0;
    mutable RichText _chars;
    mutable TextLayout _layout;
    mutable Rect _bounds;

    MeshInputs _built;
    int _rasterLevel = 0;  // pixels per node unit are 2^(level / kLevelsPerOctave)
    int _rasterEm = 0;
    std::shared_ptr<Mesh> _mesh;
    /// Inline sprites with a texture of their own draw after the glyphs, one submesh per texture.
    std::vector<std::shared_ptr<Texture>> _spriteTextures;
    MaterialPropertyBlock _block;
};
