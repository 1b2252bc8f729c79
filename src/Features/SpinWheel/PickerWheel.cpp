/*
 * Draws the wheel once from the layout's pieces, then turns it through a single angle, _discAngle,
 * driven by tweens. OnCreate has to build the cumulative weights and piece angles before a spin
 * can pick. Spin chooses the piece first and works out a stop angle for it afterwards, so the
 * animation shows a result that is already fixed. Each step of the turn goes through SetDiscAngle
 * and TickCheck, and its completion leads to EndSpin, which hands over the piece. The intro, the
 * spin and the ticks share one tween list, so stopping it ends them together.
 */
#include "Features/SpinWheel/PickerWheel.h"

#include <algorithm>
#include <cmath>

#include "Kit/Events/MetaEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Kit/Sounds/StoredSwitches.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Theme/Icons.h"

namespace {
// The turns a spin adds per second of its length.
constexpr float kTurnPerSecond = 720;
// Seconds for one swing of the pointer: the first at both ends of a spin, the second at its
// middle, when the disc is fastest.
constexpr float kFastTick = 0.1f, kFastestTick = 0.01f;
// The intro.
constexpr float kIntroDelay = 0.5f, kIntroGrow = 0.25f, kIntroTurn = 0.5f, kIntroFrom = 180;
constexpr float kPieceGrowDelay = 0.08f, kPieceGrow = 0.3f;

void TurnZ(Node& node, float degrees) { node.SetLocalEuler({0, 0, degrees}); }
}  // namespace

// Reads the layout's fields once, so they must be set before it runs; nothing here is worked out
// again for pieces changed later.
void PickerWheel::OnCreate() {
    // Seeded from the game's source, so that a seeded run picks the same pieces.
    rand.seed(Random::Engine()());
    const int n = int(wheelPieces.size());
    // Whole degrees: 8 pieces give 45, a half of 22.5 and a padded half of 16.875. The layout's
    // slices use the same whole-number division, so the two must change together.
    pieceAngle = n > 0 ? 360 / n : 0;
    halfPieceAngle = float(pieceAngle) / 2;
    halfPieceAngleWithPaddings = 0.75f * halfPieceAngle;

    for (int i = 0; i < n; ++i) {
        if (wheelPiecePrefab && wheelPiecesParent) {
            Node& piece = SceneManager::Instantiate(wheelPiecePrefab, wheelPiecesParent.Get(), "Piece");
            DrawPiece(i, piece);
        }
        WheelPiece& piece = wheelPieces[i];
        piece.Index = i;
        // Chances of 10, 30 and 60 become weights of 10, 40 and 100. A piece with no chance
        // repeats the weight before it.
        accumulatedWeight += piece.Chance;
        piece._weight = accumulatedWeight;
        if (piece.Chance > 0) nonZeroChancesIndices.push_back(i);
    }
    if (nonZeroChancesIndices.empty()) Log::Error("You can't set all pieces chance to zero");

    if (!tickAudioClip)
        if (const SoundsController* sounds = SoundsController::Instance())
            tickAudioClip = sounds->GetSoundClip(tickSound);
    // With neither a set clip nor a sounds controller the clip stays empty, and Tick then skips
    // the sound.
    if (audioSource) {
        audioSource->playOnAwake = false;
        audioSource->clip = tickAudioClip;
        audioSource->SetVolume(volume);
        audioSource->SetPitch(pitch);
    }
}

// The tween callbacks hold a bare pointer to this wheel, so they must end with it.
void PickerWheel::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

Vec2 PickerWheel::PieceSize() const {
    const int n = int(wheelPieces.size());
    // Equal limits would divide by zero, so they give the largest size. Otherwise 7 pieces between
    // 2 and 12 give t = 0.5, halfway between the two sizes.
    const float t =
        piecesMax == piecesMin ? 0.f : std::clamp(float(n - piecesMin) / float(piecesMax - piecesMin), 0.f, 1.f);
    return pieceMinSize + (pieceMaxSize - pieceMinSize) * (1 - t);
}

void PickerWheel::DrawPiece(int index, Node& piece) {
    const WheelPiece& data = wheelPieces[index];
    if (piece.ChildCount() == 0) return;
    Node& content = *piece.Children()[0];
    if (auto* rect = content.Get<UIRect>()) rect->SetSizeDelta(PieceSize());
    // The content is listed, not the root: growing the root would also move the picture along the
    // radius.
    wheelPiecesList.push_back(&content);
    const auto children = content.Children();
    if (children.size() >= 3) {
        Node& icon = *children[0];
        icon.SetLocalScale(data.iconSize);
        if (auto* image = icon.Get<Theme::IconImage>()) image->SetIcon(data.Icon);
        if (auto* label = children[1]->Get<Text>())
            label->SetText(Localization::Get("Reward." + std::string(EnumName(data.rewardType))));
        if (auto* amount = children[2]->Get<Text>())
            amount->SetText(std::to_string(data.Amount) + (data.rewardType == RewardType::Lives ? "m" : ""));
    }
    if (linePrefab && linesParent) {
        Node& line = SceneManager::Instantiate(linePrefab, linesParent.Get(), "Line");
        TurnZ(line, -(float(pieceAngle * index) + halfPieceAngle));
    }
    TurnZ(piece, -float(pieceAngle * index));
}

int PickerWheel::GetRandomPieceIndex() {
    // With weights of 10, 40 and 100, a draw of 0.25 gives x = 25 and picks piece 1. A draw of
    // exactly 0 picks piece 0 even if its chance is zero, which Spin corrects.
    const double r = std::uniform_real_distribution<double>(0, 1)(rand);
    const double x = r * accumulatedWeight;
    for (const WheelPiece& piece : wheelPieces)
        if (piece._weight >= x) return piece.Index;
    return 0;
}

float PickerWheel::StopAngle(int index) {
    const float a = -float(pieceAngle * index);
    // For piece 2 of 8, a is -90 and the range runs from -106.875 to -73.125. The distribution
    // needs its lower bound first, hence the min and max below.
    const float left = std::fmod(a + halfPieceAngleWithPaddings, 360.f);
    const float right = std::fmod(a - halfPieceAngleWithPaddings, 360.f);
    return std::uniform_real_distribution<float>(std::min(left, right), std::max(left, right))(rand);
}

void PickerWheel::SetDiscAngle(float degrees) {
    _discAngle = degrees;
    if (wheelCircle) TurnZ(*wheelCircle, degrees);
}

void PickerWheel::Spin() {
    if (_isSpinning) return;
    EventManager::DoFireWheelSpin();
    _isSpinning = true;
    if (_onSpinStart) _onSpinStart();

    int index = GetRandomPieceIndex();
    // A pick without a chance is replaced by one of the pieces that can win, each equally likely
    // whatever its weight.
    if (index < int(wheelPieces.size()) && wheelPieces[index].Chance <= 0 && !nonZeroChancesIndices.empty())
        index = nonZeroChancesIndices[std::uniform_int_distribution<size_t>(0, nonZeroChancesIndices.size() - 1)(rand)];
    _picked = index;
    // 720 degrees times 8 seconds is 5760, sixteen whole turns, which leave the final position
    // unchanged. A stop angle of -90 gives 90 - 5760 = -5670, the same position as 90, and that
    // cancels piece 2's own turn of -90. A spinDuration that is no multiple of half a second would
    // add part of a turn.
    const float target = -(StopAngle(index) + kTurnPerSecond * spinDuration);

    // Setting all three equal keeps the first TickCheck from measuring movement left from earlier.
    _previousAngle = _currentAngle = _discAngle;
    _onTheLine = false;
    // A spin cuts the intro short: the wheel stands at its full size at once.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    node().SetLocalScale(_wheelScale);
    for (const Handle<Node>& content : wheelPiecesList)
        if (content) content->SetLocalScale(1);
    _tweens.push_back(Tween::Virtual(*this, kFastTick, kFastestTick, spinDuration / 2,
                                     [this](float seconds) { indicatorSpeed = seconds; })
                          .SetEase(Ease::InOutQuart)
                          .SetLoops(2, LoopType::Yoyo)
                          .SetUpdate(true));
    _tweens.push_back(Tween::Virtual(*this, _discAngle, target, spinDuration,
                                     [this](float degrees) {
                                         SetDiscAngle(degrees);
                                         TickCheck();
                                     })
                          .SetEase(Ease::InOutSine)
                          .SetUpdate(true)
                          .OnComplete([this] { EndSpin(); }));
}

void PickerWheel::TickCheck() {
    // _currentAngle still holds the step before, as it is refreshed last. Each half piece of
    // travel flips _onTheLine and every second flip ticks, so 22.5-degree halves give a tick about
    // every 45 degrees.
    if (std::abs(_previousAngle - _currentAngle) >= halfPieceAngle) {
        if (_onTheLine) Tick();
        _previousAngle = _currentAngle;
        _onTheLine = !_onTheLine;
    }
    _currentAngle = _discAngle;
}

void PickerWheel::Tick() {
    // The player's sound switches hold for the wheel's own source as for every other effect.
    if (audioSource && audioSource->clip && StoredSwitches::Sound() != 0 && SoundsController::SoundEffects())
        audioSource->PlayOneShot(audioSource->clip);
    if (GamePersistentVariable::IsVibrate) HapticImpact::LowHapticImpact();
    // Checked after the sound and the vibration, so a wheel without a pointer still gives both.
    if (!indicator) return;
    Handle<Node> pointer = indicator;
    _tweens.push_back(Tween::Virtual(*this, 0.f, indicatorRotAngle, indicatorSpeed,
                                     [pointer](float degrees) {
                                         if (pointer) TurnZ(*pointer, degrees);
                                     })
                          .SetLoops(2, LoopType::Yoyo)
                          .SetUpdate(true));
    // Each tick adds a tween; dropping the finished ones keeps the list short over a long spin.
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
}

void PickerWheel::EndSpin() {
    // Cleared before the end action runs, so that the action can start another spin at once.
    _isSpinning = false;
    // Moved out first, because the action may call SetEndAction for a following spin: the new
    // action must survive, and the running one must not be destroyed under itself. Both actions
    // serve one spin only.
    auto end = std::move(_onSpinEnd);
    _onSpinEnd = nullptr;
    _onSpinStart = nullptr;
    if (end && _picked < int(wheelPieces.size())) end(wheelPieces[_picked]);
    EventManager::DoFireWheelSpinEnd();
}

void PickerWheel::AnimateWheel() {
    if (_isSpinning) return;  // the intro would turn the disc away from the piece it is stopping on
    SetDiscAngle(0);
    // Shown again before the intro has ended, the wheel is still small: its own size is the one from before.
    if (node().LocalScale().x > 0) _wheelScale = node().LocalScale();
    node().SetLocalScale(Vec3(0));
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    for (const Handle<Node>& content : wheelPiecesList)
        if (content) content->SetLocalScale(Vec3(0));
    _tweens.push_back(Tween::DelayedCall(
        *this, kIntroDelay,
        [this] {
            // Added to the same list so that a spin can cut them short too. With the delay of 0.5
            // and the turn of 0.5, the intro lasts about a second.
            _tweens.push_back(Tween::Scale(node(), _wheelScale, kIntroGrow).SetUpdate(true));
            _tweens.push_back(Tween::Virtual(*this, kIntroFrom, 0.f, kIntroTurn, [this](float d) {
                                  SetDiscAngle(d);
                              }).SetUpdate(true));
            for (const Handle<Node>& content : wheelPiecesList) {
                if (!content) continue;
                Handle<Node> piece = content;
                _tweens.push_back(Tween::DelayedCall(
                    *this, kPieceGrowDelay,
                    [this, piece] {
                        if (piece) _tweens.push_back(Tween::Scale(*piece, 1.f, kPieceGrow).SetUpdate(true));
                    },
                    true));
            }
        },
        true));
}
