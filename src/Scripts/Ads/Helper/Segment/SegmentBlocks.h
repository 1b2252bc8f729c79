/*
 * Reads and writes a segment's tuning block by block. A caller works through BaseDataSegemnt; each
 * concrete block's InitSegemnt hands its remote key and the matching record of the given
 * SegmentData to InitFrom, which fills `config`. ToJsonConfig then writes whatever `config` holds
 * at that moment, so it shows the remote values only after initialisation.
 */
#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Data.h"
#include "Scripts/Ads/Helper/RemoteConfigController.h"
#include "Scripts/Ads/Helper/Segment/SegmentConfigs.h"

// Declared, not included: SegmentData holds these blocks by value and its header includes this
// one, so an include here would be circular. That is why the InitSegemnt bodies, which need the
// full type, are in SegmentData.cpp.
class SegmentData;

/// One block of a segment's tuning: a configuration record that the remote configuration may replace.
class BaseDataSegemnt {
public:
    virtual ~BaseDataSegemnt() = default;
    /// Takes the record from the block's remote key when it reads, else the same block's record in `data`.
    virtual void InitSegemnt(const SegmentData& data, int idSegment) = 0;
    /// The record as compact JSON.
    virtual std::string ToJsonConfig() const = 0;
};

/// What the ten blocks share: the record and the way it is read and written.
template <class Config>
class DataSegmentOf : public BaseDataSegemnt {
public:
    // Public because a block's InitSegemnt reads the record of the block inside the SegmentData it
    // is given.
    Config config;

    std::string ToJsonConfig() const override {
        DataWriter writer;
        // Writes the record itself, without a surrounding "config" member.
        WriteData(writer, config);
        return writer.Dump();
    }

protected:
    void InitFrom(std::string_view key, const Config& fallback) {
        // Read into a fresh record, so that a read that fails midway cannot leave `config` half
        // changed.
        Config fetched;
        if (RemoteConfigController::GetJsonConfig(key, fetched))
            config = std::move(fetched);
        else
            config = fallback;
    }
};

class CoreGameData : public DataSegmentOf<CoreGameConfig> {
public:
    // Serves both as the key looked up remotely and as the label SegmentData::ToJsonConfig logs.
    static constexpr std::string_view Core_Game_Config = "core_game_config_segment";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(CoreGameData, config)
};

class ReviveData : public DataSegmentOf<ReviveDataConfig> {
public:
    static constexpr std::string_view Revive_Config = "revive_config_segment";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(ReviveData, config)
};

class AdsSegmentData : public DataSegmentOf<AdsDataConfig> {
public:
    static constexpr std::string_view Ads_Config = "ads_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(AdsSegmentData, config)
};

class SaleSegemntData : public DataSegmentOf<SaleConfig> {
public:
    static constexpr std::string_view Sale_Config = "sale_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(SaleSegemntData, config)
};

class SaleVideoData : public DataSegmentOf<SaleVideoConfig> {
public:
    static constexpr std::string_view Sale_Video_Config = "sale_video_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(SaleVideoData, config)
};

class ChallengeSegemtData : public DataSegmentOf<ChallengeConfig> {
public:
    static constexpr std::string_view Challenge_Config = "challenge_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(ChallengeSegemtData, config)
};

class SkillUserSegemntData : public DataSegmentOf<SkillUserConfig> {
public:
    static constexpr std::string_view Skill_Config = "skill_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(SkillUserSegemntData, config)
};

class NotificationSegmentData : public DataSegmentOf<NotificationConfig> {
public:
    static constexpr std::string_view NOTIFICATIONS_CONFIG = "notifications_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(NotificationSegmentData, config)
};

class SuggetBuyerInGameSegmentData : public DataSegmentOf<SuggetBuyerInGameConfig> {
public:
    // The spelling "sugget" is part of the key, so the remote side has to use it too.
    static constexpr std::string_view SUGGET_BUYER_CONFIG = "sugget_buyer_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(SuggetBuyerInGameSegmentData, config)
};

class SuggetBuyItemSegmentData : public DataSegmentOf<SuggetBuyItemConfig> {
public:
    static constexpr std::string_view SUGGET_BUY_ITEM_CONFIG = "sugget_buy_item_config";
    void InitSegemnt(const SegmentData& data, int idSegment) override;
    NAMED_FIELDS(SuggetBuyItemSegmentData, config)
};
