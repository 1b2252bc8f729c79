#pragma once

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"

/// A board tile's look: a rim that lights up white while the tile is highlighted.
class BoardTileMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    /// The rim's colour while the tile is not highlighted.
    static inline const Vec4 kRestColour{30 / 255.f, 38 / 255.f, 74 / 255.f, 1};

    /// Fades the rim to white (on) or back; nothing when it is already so.
    void Highlight(bool on);
    void DisableHighlight() { Highlight(false); }
    bool IsHighlighted() const { return _isHighlight; }
    /// Heard with the board's bounds; the tiles take nothing from them.
    void SetColorByBoardBounds(float right, float left, float top, float bottom);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _isHighlight = false;
};
