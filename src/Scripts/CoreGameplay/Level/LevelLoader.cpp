#include "Scripts/CoreGameplay/Level/LevelLoader.h"

Event<> LevelLoader::startLevelEvent;
Event<> LevelLoader::setLevelNumberEvent;
Event<int> LevelLoader::setLevelScrewNumberEvent;
Event<int> LevelLoader::setMultiPhaseLevelScrewNumberEvent;
Event<> LevelLoader::showSceneTransitionEvent;
Event<std::vector<BaseBlock*>> LevelLoader::sendLevelBaseBlocksDataEvent;
Event<float, float, float, float> LevelLoader::updateBoundEvent;
Event<float> LevelLoader::setLevelCameraOrthographicSize;
