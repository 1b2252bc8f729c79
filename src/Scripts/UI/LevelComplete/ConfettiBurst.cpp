/*
 * Moves a handful of paper pieces by hand, without a physics engine. Play resets each piece with a
 * random throw, turn and spin; OnUpdate then steps speed, position and angle by the real-time
 * delta until the age reaches the life span, and Stop hides the pieces. The rects are made on the
 * first Play and reused, so playing again in mid-flight restarts the same pieces instead of adding
 * more.
 */
#include "Scripts/UI/LevelComplete/ConfettiBurst.h"

#include <cmath>

#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace {
using Theme::Palette;
constexpr Vec4 kColours[] = {Palette::kRed,    Palette::kGold,       Palette::kGreen,      Palette::kBlue,
                             Palette::kViolet, Theme::Hex(0xFF6FC8), Theme::Hex(0x3FD7E0), Palette::kAmber};
constexpr Vec2 kPieceSize{30, 18};
constexpr float kMinSpeed = 800, kMaxSpeed = 1700;
// The throw leans from straight up by this many degrees towards `side`, give or take the spread.
constexpr float kLean = 45, kSpread = 35;
constexpr float kFadeFrom = 0.7f;
constexpr float kFallSpeed = 300;
}  // namespace

void ConfettiBurst::MakePieces() {
    const float scale = Theme::PixelsPerUnit(node());
    for (int i = 0; i < kPieces; ++i) {
        UIRect& rect = UIRect::Create(node(), "Piece");
        // Three sizes in turn: i % 3 of 0, 1 and 2 gives 0.8, 1.05 and 1.3 times the base size.
        rect.SetSizeDelta(kPieceSize * (0.8f + 0.5f * float(i % 3) / 2));
        auto& image = rect.node().Add<Image>();
        image.sprite = Sprite::RoundedRect(4 * scale, scale);
        image.type = Image::Type::Sliced;
        image.color = kColours[i % std::size(kColours)];
        image.raycastTarget = false;
        rect.node().SetActive(false);
        _pieces.push_back({&rect});
    }
}

void ConfettiBurst::Play() {
    if (_pieces.empty()) MakePieces();
    _age = 0;
    _playing = true;
    for (Piece& piece : _pieces) {
        // Measured from straight up, which is why sine gives x and cosine gives y below. A side of
        // 1 throws between 10 and 80 degrees to the right, a side of -1 the mirror image.
        const float degrees = side * (kLean + Random::Range(-kSpread, kSpread));
        const float radians = glm::radians(degrees);
        const float speed = Random::Range(kMinSpeed, kMaxSpeed);
        piece.position = Vec2(0);
        piece.velocity = {std::sin(radians) * speed, std::cos(radians) * speed};
        piece.turn = Random::Range(0.f, 360.f);
        piece.spin = Random::Range(-720.f, 720.f);
        piece.flutter = Random::Range(0.f, 6.28f);
        if (piece.rect) piece.rect->node().SetActive(true);
    }
}

void ConfettiBurst::Stop() {
    _playing = false;
    for (Piece& piece : _pieces)
        if (piece.rect) piece.rect->node().SetActive(false);
}

void ConfettiBurst::OnUpdate() {
    if (!_playing) return;
    const float dt = Time::RealDelta();
    _age += dt;
    if (_age >= kLifeSeconds) return Stop();
    // Opaque for the first 2.52 of 3.6 seconds, then a straight fade over the last 1.08: at 3.06
    // seconds the alpha is 0.5.
    const float fade = _age < kLifeSeconds * kFadeFrom ? 1 : (kLifeSeconds - _age) / (kLifeSeconds * (1 - kFadeFrom));
    for (Piece& piece : _pieces) {
        if (!piece.rect) continue;
        piece.velocity.y += kGravity * dt;
        // Paper falls no faster than it flutters: the drop speed levels off and the pieces sway.
        piece.velocity.y = std::max(piece.velocity.y, -kFallSpeed);
        // At 60 frames a second each step takes off 1.5% of the sideways speed.
        piece.velocity.x -= piece.velocity.x * kDrag * dt;
        piece.position += piece.velocity * dt;
        piece.turn += piece.spin * dt;
        // Added only to the drawn position, never to the stored one, so the sway does not build up
        // from frame to frame.
        const float sway = 90 * std::sin(_age * 5 + piece.flutter);
        piece.rect->SetAnchoredPosition(piece.position + Vec2(sway, 0));
        piece.rect->node().SetLocalEuler({0, 0, piece.turn});
        // Turning over as it falls: the piece narrows to its edge and widens again.
        piece.rect->node().SetLocalScale(Vec3(1, 0.25f + 0.75f * std::abs(std::cos(_age * 7 + piece.flutter)), 1));
        if (auto* image = piece.rect->Get<Image>()) image->SetAlpha(fade);
    }
}
