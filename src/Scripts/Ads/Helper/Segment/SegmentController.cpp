/*
 * Runs the segment list through its initialisation and logging, and keeps the current segment's
 * number in a preference, apart from the list.
 */
#include "Scripts/Ads/Helper/Segment/SegmentController.h"

#include "Platform/Storage/Preferences.h"
#include "Scripts/Ads/Helper/StringHelper.h"

int SegmentController::CurrentSegment() { return Preferences::GetInt(StringHelper::CURRENT_SEGMENT, 0); }

void SegmentController::SetCurrentSegment(int value) { Preferences::SetInt(StringHelper::CURRENT_SEGMENT, value); }

void SegmentController::Init() {
    // With an empty list nothing runs, so the current segment's preference is not written either.
    for (size_t i = 0; i < segments.size(); ++i) segments[i].Init(segments[i], int(i));
}

const SegmentData* SegmentController::GetCurrentSegment() const {
    return segments.empty() ? nullptr : &segments.front();
}

void SegmentController::ConfigToJson() const {
    for (const auto& segment : segments) segment.ToJsonConfig();
}
