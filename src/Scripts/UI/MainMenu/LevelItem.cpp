/*
 * Numbers a path step and shows one look out of two sets, locked or current, by difficulty. Init
 * must come before SetAsFirst, which reuses the difficulty stored there.
 */
#include "Scripts/UI/MainMenu/LevelItem.h"

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Text.h"
#include "Scripts/Utility/CommonUtil.h"

void LevelItem::Init(int levelNum) {
    _index = levelNum;
    _levelType = CommonUtil::GetLevelDifficulty(levelNum);
    if (txtLevelNo) txtLevelNo->SetText(std::to_string(levelNum));
    HideLooks();
    // The remainder keeps the index inside the three looks: a difficulty value of 3 would show
    // look 0.
    if (Node* look = locked[size_t(_levelType) % kDifficulties].Get()) look->SetActive(true);
    CommonUtil::StopTween(tweenTxt);
}

void LevelItem::SetAsFirst() {
    if (txtLevelNo) {
        txtLevelNo->node().SetLocalScale(1);
        txtLevelNo->color = Vec4(1);
    }
    HideLooks();
    if (Node* look = current[size_t(_levelType) % kDifficulties].Get()) look->SetActive(true);
}

void LevelItem::SetAsLast() {
    if (path) path->SetActive(false);
}

void LevelItem::HideLooks() {
    for (auto* looks : {&locked, &current})
        for (const Handle<Node>& look : *looks)
            if (look) look->SetActive(false);
}

void LevelItem::OnDestroy() { CommonUtil::StopTween(tweenTxt); }
