#pragma once

#include <any>

#include "Kit/UIView/Views.h"

/// A request to show a view: which one, and the model handed to its Show (any value, or none).
struct UIViewDataModel {
    Views ViewId = Views::MainMenu;
    std::any ViewModel;

    UIViewDataModel() = default;
    /// Most callers name only the view: `EventManager::DoFireShowViewEvent({Views::Pause})`.
    UIViewDataModel(Views viewId, std::any viewModel = {}) : ViewId(viewId), ViewModel(std::move(viewModel)) {}
};
