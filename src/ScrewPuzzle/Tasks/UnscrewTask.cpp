#include "ScrewPuzzle/Tasks/UnscrewTask.h"

#include "Kit/Configurations/GameConstants.h"

void UnscrewTask::GetDesription(std::string& translationName, std::string& parameter) const {
    translationName = GameConstants::UNSCREW_TASK_TRANSLATION_NAME;
    parameter = GameConstants::TASK_DESCRIPTION_PARAMETER;
}
