#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"

/// What a goal of a daily quest counts.
enum class QuestType : int32_t { COMPLETE_LEVEL = 0, FIND_CAT = 1, HIT_STREAK = 2, DAILY_PUZZLE = 3 };
inline constexpr std::array<std::string_view, 4> kQuestTypeNames{"COMPLETE_LEVEL", "FIND_CAT", "HIT_STREAK",
                                                                 "DAILY_PUZZLE"};
constexpr std::span<const std::string_view> EnumNames(QuestType) { return kQuestTypeNames; }

/// One goal of a quest: its row's text (a translation key) and how far the player has come towards its target.
struct QuestGoal {
    QuestType questType = QuestType::COMPLETE_LEVEL;
    std::string desc;
    /// The progress; kept here while the game runs, and in the preferences between runs.
    int currentAmount = 0;
    int target = 1;

    NAMED_FIELDS(QuestGoal, questType, desc, currentAmount, target)
};

/// The reward of a quest.
struct RewardItem {
    enum class RewardType : int32_t { MAGNIFIER = 0 };
    RewardType type = RewardType::MAGNIFIER;
    /// By its name under assets/Icons/.
    std::string icon;
    int count = 1;

    NAMED_FIELDS(RewardItem, type, icon, count)
};
inline constexpr std::array<std::string_view, 1> kQuestRewardTypeNames{"MAGNIFIER"};
constexpr std::span<const std::string_view> EnumNames(RewardItem::RewardType) { return kQuestRewardTypeNames; }

struct Quest {
    std::vector<QuestGoal> goal;
    RewardItem rewards;

    NAMED_FIELDS(Quest, goal, rewards)
};

/// The progress of every goal of every quest, one list per quest.
using QuestProgressData = std::vector<std::vector<int>>;

/// The daily quests, one a day in order, and the goals' pictures by their type.
class DailyQuestData {
public:
    static constexpr const char* kResource = "Data/DailyTasksData";

    std::vector<Quest> quests;
    /// The goal's icon on its row, by QuestType.
    std::vector<std::string> spQuestIcons;
    /// The icon of the progress animation, by QuestType.
    std::vector<std::string> spQuestProgressIcons;

    /// Every goal of every quest back to 0.
    void ResetQuestProgress();

    /// At least one quest, each with a goal of a positive target; an icon of each kind for every goal type.
    void CheckLoaded(const DataCursor& root) const;

    NAMED_FIELDS(DailyQuestData, quests, spQuestIcons, spQuestProgressIcons)
};
