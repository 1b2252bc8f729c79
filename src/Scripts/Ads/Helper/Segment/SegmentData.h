#pragma once

#include <string>

#include "Platform/Core/Fields.h"
#include "Scripts/Ads/Helper/Segment/SegmentBlocks.h"

/// The whole tuning of one segment of players: a name and ten blocks, in this order.
class SegmentData {
public:
    std::string nameSegment;
    CoreGameData coreGameData;
    ReviveData reviveData;
    AdsSegmentData adsData;
    SaleSegemntData saleData;
    SaleVideoData saleVideoData;
    ChallengeSegemtData challengeData;
    SkillUserSegemntData skillUserData;
    NotificationSegmentData notificationData;
    SuggetBuyerInGameSegmentData suggetBuyerInGameSegmentData;
    SuggetBuyItemSegmentData suggetBuyItemSegmentData;

    /// Stores the player's segment from the remote key "current_segment" (0 when unknown), then lets each block in
    /// order take its remote record, falling back on the same block of `dataDefault`.
    void Init(const SegmentData& dataDefault, int idSegment);
    /// Logs each block's remote key, a blank and its JSON, in order.
    void ToJsonConfig() const;

    NAMED_FIELDS(SegmentData, nameSegment, coreGameData, reviveData, adsData, saleData, saleVideoData, challengeData,
                 skillUserData, notificationData, suggetBuyerInGameSegmentData, suggetBuyItemSegmentData)
};
