/*
 * Connects each block to its remote key and to its counterpart in a SegmentData. Init first stores
 * the player's segment number and then fills the blocks through their base class; ToJsonConfig
 * logs them in the same order. A new block needs an entry in both lists as well as in the class's
 * named fields.
 */
#include "Scripts/Ads/Helper/Segment/SegmentData.h"

#include "Platform/Core/Log.h"
#include "Scripts/Ads/Helper/RemoteConfigController.h"
#include "Scripts/Ads/Helper/Segment/SegmentController.h"
#include "Scripts/Ads/Helper/StringHelper.h"

// The segment's number is left unnamed here and in the other blocks, because the key alone selects
// the remote record.
void CoreGameData::InitSegemnt(const SegmentData& data, int) { InitFrom(Core_Game_Config, data.coreGameData.config); }
void ReviveData::InitSegemnt(const SegmentData& data, int) { InitFrom(Revive_Config, data.reviveData.config); }
void AdsSegmentData::InitSegemnt(const SegmentData& data, int) { InitFrom(Ads_Config, data.adsData.config); }
void SaleSegemntData::InitSegemnt(const SegmentData& data, int) { InitFrom(Sale_Config, data.saleData.config); }
void SaleVideoData::InitSegemnt(const SegmentData& data, int) {
    InitFrom(Sale_Video_Config, data.saleVideoData.config);
}
void ChallengeSegemtData::InitSegemnt(const SegmentData& data, int) {
    InitFrom(Challenge_Config, data.challengeData.config);
}
void SkillUserSegemntData::InitSegemnt(const SegmentData& data, int) {
    InitFrom(Skill_Config, data.skillUserData.config);
}
void NotificationSegmentData::InitSegemnt(const SegmentData& data, int) {
    InitFrom(NOTIFICATIONS_CONFIG, data.notificationData.config);
}
void SuggetBuyerInGameSegmentData::InitSegemnt(const SegmentData& data, int) {
    InitFrom(SUGGET_BUYER_CONFIG, data.suggetBuyerInGameSegmentData.config);
}
void SuggetBuyItemSegmentData::InitSegemnt(const SegmentData& data, int) {
    InitFrom(SUGGET_BUY_ITEM_CONFIG, data.suggetBuyItemSegmentData.config);
}

void SegmentData::Init(const SegmentData& dataDefault, int idSegment) {
    // One text is both the remote key and the preference's name: a remote value of 2 makes
    // SegmentController::CurrentSegment return 2 afterwards. The write is repeated for each
    // segment initialised.
    SegmentController::SetCurrentSegment(RemoteConfigController::GetIntConfig(StringHelper::CURRENT_SEGMENT, 0));
    // Base pointers to this object's own members, so one loop can serve ten different types.
    BaseDataSegemnt* const blocks[] = {&coreGameData,
                                       &reviveData,
                                       &adsData,
                                       &saleData,
                                       &saleVideoData,
                                       &challengeData,
                                       &skillUserData,
                                       &notificationData,
                                       &suggetBuyerInGameSegmentData,
                                       &suggetBuyItemSegmentData};
    // `dataDefault` may be this same object. A block reads only its own counterpart there, so
    // blocks already replaced do not affect later ones.
    for (BaseDataSegemnt* block : blocks) block->InitSegemnt(dataDefault, idSegment);
}

void SegmentData::ToJsonConfig() const {
    // Taking the block by its base lets one lambda log the ten types through the virtual
    // ToJsonConfig.
    const auto log = [](std::string_view key, const BaseDataSegemnt& block) {
        Log::Info("{} {}", key, block.ToJsonConfig());
    };
    log(CoreGameData::Core_Game_Config, coreGameData);
    log(ReviveData::Revive_Config, reviveData);
    log(AdsSegmentData::Ads_Config, adsData);
    log(SaleSegemntData::Sale_Config, saleData);
    log(SaleVideoData::Sale_Video_Config, saleVideoData);
    log(ChallengeSegemtData::Challenge_Config, challengeData);
    log(SkillUserSegemntData::Skill_Config, skillUserData);
    log(NotificationSegmentData::NOTIFICATIONS_CONFIG, notificationData);
    log(SuggetBuyerInGameSegmentData::SUGGET_BUYER_CONFIG, suggetBuyerInGameSegmentData);
    log(SuggetBuyItemSegmentData::SUGGET_BUY_ITEM_CONFIG, suggetBuyItemSegmentData);
}
