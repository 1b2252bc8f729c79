/*
 * Supplies the description's translation name and the same parameter name that UnscrewTask uses.
 */
#include "ScrewPuzzle/Tasks/CompleteLevelTask.h"

#include "Kit/Configurations/GameConstants.h"

void CompleteLevelTask::GetDesription(std::string& translationName, std::string& parameter) const {
    translationName = GameConstants::COMPLETE_LEVEL_TRANSLATION_NAME;
    parameter = GameConstants::TASK_DESCRIPTION_PARAMETER;
}
