#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class UIRect;

/// A shower of paper pieces thrown up from this interface node and fluttering down across the screen, in real time
/// so that it plays over a paused level. It throws once each time it is played and keeps its pieces for the next.
class ConfettiBurst : public Component {
public:
    static constexpr int kPieces = 48;
    static constexpr float kGravity = -2600;  // canvas units per second squared
    static constexpr float kDrag = 0.9f;      // per second, of the sideways speed
    static constexpr float kLifeSeconds = 3.6f;

    /// The direction the pieces are thrown towards: +1 to the right, -1 to the left.
    float side = 1;

    /// Throws a new shower.
    void Play();
    /// Ends the shower at once.
    void Stop();
    bool IsPlaying() const { return _playing; }

protected:
    void OnUpdate() override;

private:
    struct Piece {
        Handle<UIRect> rect;
        Vec2 position{0}, velocity{0};
        float spin = 0, turn = 0, flutter = 0;
    };
    void MakePieces();

    std::vector<Piece> _pieces;
    float _age = 0;
    bool _playing = false;
};
