#pragma once

#include <array>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"

class Node;
class Text;

/// One step of the level path: a level's number on the look of its difficulty, locked ahead of the player or
/// marked as the level to play now, and the link up to the next step.
class LevelItem : public Component {
public:
    static constexpr int kDifficulties = 3;

    /// Shows level `levelNum` as a level still ahead.
    void Init(int levelNum);
    /// Marks it as the level to play now.
    void SetAsFirst();
    /// The last step has no link onwards.
    void SetAsLast();

    int Index() const { return _index; }
    GameEnum::LevelDifficulty LevelType() const { return _levelType; }

    Handle<Text> txtLevelNo;
    /// The link to the next step.
    Handle<Node> path;
    /// The looks of the level to play now and of a level ahead, by difficulty (Normal, Hard, VeryHard).
    std::array<Handle<Node>, kDifficulties> current;
    std::array<Handle<Node>, kDifficulties> locked;
    /// A running animation of the number, stopped when the step is shown again.
    TweenHandle tweenTxt;

protected:
    void OnDestroy() override;

private:
    void HideLooks();

    GameEnum::LevelDifficulty _levelType = GameEnum::LevelDifficulty::Normal;
    int _index = 0;
};
