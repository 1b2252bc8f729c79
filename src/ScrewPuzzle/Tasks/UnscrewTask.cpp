/*
 * Ties a weekly task to the screw-loosened event: Init subscribes, and Release, which MakeProgress
 * calls at the goal, removes the same handler.
 */
#include "ScrewPuzzle/Tasks/UnscrewTask.h"

#include "Kit/Configurations/GameConstants.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"

void UnscrewTask::GetDesription(std::string& translationName, std::string& parameter) const {
    translationName = GameConstants::UNSCREW_TASK_TRANSLATION_NAME;
    parameter = GameConstants::TASK_DESCRIPTION_PARAMETER;
}

void UnscrewTask::Init() { BaseScrew::screwLoosenedEvent += {this, &UnscrewTask::OnScrewLoosened}; }

void UnscrewTask::Release() { BaseScrew::screwLoosenedEvent -= {this, &UnscrewTask::OnScrewLoosened}; }
