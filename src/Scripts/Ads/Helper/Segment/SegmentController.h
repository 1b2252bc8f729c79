#pragma once

#include <vector>

#include "Platform/Scene/Component.h"
#include "Scripts/Ads/Helper/Segment/SegmentData.h"

/// The segments of players the kit knows, each its own fallback, and the one the player belongs to. Nothing in the
/// game starts it.
class SegmentController : public Component {
public:
    /// Set in the editor.
    std::vector<SegmentData> segments;

    /// The player's segment, kept in the preference "current_segment"; 0 until written.
    static int CurrentSegment();
    static void SetCurrentSegment(int value);

    /// Initialises each segment in list order from the remote configuration, with itself as the fallback.
    void Init();
    /// The first segment, whatever CurrentSegment holds; nothing when the list is empty.
    const SegmentData* GetCurrentSegment() const;
    /// Does nothing.
    void CheckSegment() {}
    /// Logs every segment's blocks as JSON.
    void ConfigToJson() const;
};
