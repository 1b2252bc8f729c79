#pragma once

#include <functional>
#include <random>
#include <vector>

#include "Features/SpinWheel/WheelPiece.h"
#include "Kit/Sounds/SoundType.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/TweenHandle.h"

class AudioSource;
class Node;

/// A prize wheel of 2 to 12 pieces. A spin picks a piece at random in proportion to the weights, then turns the
/// disc for `spinDuration` with an ease so that it stops with that piece under the pointer, away from the piece's
/// edges, ticking and vibrating lightly at about each piece it passes; the end action then hears the picked piece.
///
/// One spin at a time: a spin asked for while one runs starts nothing. Every animation runs in real time, so the
/// wheel turns the same over a paused level.
class PickerWheel : public Component {
public:
    // Set by the layout.
    Template linePrefab;
    Handle<Node> linesParent;
    /// The pointer, ticked by a small turn.
    Handle<Node> indicator;
    /// The disc that turns, holding the pieces and the lines.
    Handle<Node> wheelCircle;
    Handle<Node> wheelPiecesParent;
    /// Makes one piece: its first child is the content, whose children are the icon, the type label and the amount.
    Template wheelPiecePrefab;
    /// The tick: played once on the wheel's own source at each piece passed. Without a clip set, the wheel takes
    /// the sounds table's clip of tickSound when it wakes.
    Handle<AudioSource> audioSource;
    ClipRef tickAudioClip;
    float volume = 0.5f, pitch = 1;
    SoundType tickSound = SoundType::ButtonClick;

    float spinDuration = 8;
    float indicatorRotAngle = 10;
    float indicatorSpeed = 0.05f;
    std::vector<WheelPiece> wheelPieces;
    Vec2 pieceMinSize{81, 146}, pieceMaxSize{144, 213};
    int piecesMin = 2, piecesMax = 12;

    // Set when the wheel wakes.
    int pieceAngle = 0;
    float halfPieceAngle = 0, halfPieceAngleWithPaddings = 0;
    double accumulatedWeight = 0;
    std::vector<int> nonZeroChancesIndices;
    std::vector<Handle<Node>> wheelPiecesList;

    bool IsSpinning() const { return _isSpinning; }
    /// The piece of the running spin, or of the last one.
    int PickedIndex() const { return _picked; }

    void SetStartAction(std::function<void()> action) { _onSpinStart = std::move(action); }
    void SetEndAction(std::function<void(const WheelPiece&)> action) { _onSpinEnd = std::move(action); }

    /// Picks a piece and turns the disc to it; nothing while a spin runs.
    void Spin();
    /// The intro as the popup shows: the wheel grows in while the disc turns back to its start.
    void AnimateWheel();

    /// A piece index picked in proportion to the weights: the first piece whose cumulative weight reaches a uniform
    /// draw over the total; 0 with no pieces.
    int GetRandomPieceIndex();
    /// The disc's stop angle for `index`: a uniform draw inside the piece, three quarters of its half each side.
    float StopAngle(int index);
    /// The size of a drawn piece for the number of pieces: large for few, small for many.
    Vec2 PieceSize() const;
    /// The disc's present angle, in degrees, unwrapped over a spin.
    float DiscAngle() const { return _discAngle; }

    /// Seeds the wheel's own generator, for a replay of the same picks.
    void Seed(uint64_t seed) { rand.seed(seed); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void DrawPiece(int index, Node& sized);
    void SetDiscAngle(float degrees);
    void TickCheck();
    void Tick();
    void EndSpin();

    /// The wheel's own generator, created with it.
    std::mt19937_64 rand;
    bool _isSpinning = false;
    int _picked = 0;
    float _discAngle = 0;
    float _previousAngle = 0, _currentAngle = 0;
    bool _onTheLine = false;
    Vec3 _wheelScale{1};
    std::function<void()> _onSpinStart;
    std::function<void(const WheelPiece&)> _onSpinEnd;
    std::vector<TweenHandle> _tweens;
};
