#pragma once

/// The timings of the board's colour visuals, in seconds.
namespace VisualTimings {

/// The length of a block's exit through a gate; the clip-away's timings are parts of it.
inline constexpr float kExitSeconds = 1;
inline constexpr float kClipDelaySeconds = 0.1f * kExitSeconds;
inline constexpr float kClipSeconds = 0.5f * kExitSeconds;
/// A tile's highlight fading in or out.
inline constexpr float kHighlightSeconds = 0.3f;
/// A rope being cut.
inline constexpr float kRopeCutSeconds = 0.3f;

}  // namespace VisualTimings
