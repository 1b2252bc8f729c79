/*
 * Fades a tile's rim between its rest colour and white, and listens for the signal that resets
 * highlights. Both listeners added at creation are removed at destruction.
 */
#include "Scripts/CoreGameplay/Visuals/BoardTileMaterialPropertyBlock.h"

#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Visuals/VisualTimings.h"
#include "Scripts/CoreGameplay/Visuals/VisualsLink.h"

void BoardTileMaterialPropertyBlock::OnCreate() {
    Init();
    LevelLoader::updateBoundEvent += {this, &BoardTileMaterialPropertyBlock::SetColorByBoardBounds};
    VisualsLink::ListenForHighlightReset(*this, true);
}

void BoardTileMaterialPropertyBlock::OnDestroy() {
    LevelLoader::updateBoundEvent -= {this, &BoardTileMaterialPropertyBlock::SetColorByBoardBounds};
    VisualsLink::ListenForHighlightReset(*this, false);
    CommonUtil::StopAllTweens(_tweens);
}

void BoardTileMaterialPropertyBlock::SetColorByBoardBounds(float, float, float, float) {}

void BoardTileMaterialPropertyBlock::Highlight(bool on) {
    // A new tile counts as not highlighted, so Highlight(false) on it writes no colour.
    if (on == _isHighlight) return;
    _isHighlight = on;
    // The running fade is stopped so that two never write the rim at once; the new one starts from
    // the other state's full colour, not from the one on screen.
    CommonUtil::StopAllTweens(_tweens);
    const Vec4 from = on ? kRestColour : Vec4(1), to = on ? Vec4(1) : kRestColour;
    _tweens.push_back(Tween::Virtual(*this, from, to, VisualTimings::kHighlightSeconds, [this](Vec4 colour) {
        Block().SetColor("_OutlineColor", colour);
        Apply();
    }));
}
