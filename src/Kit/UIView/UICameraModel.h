#pragma once

class Camera;

/// The camera that draws the views, as the view controller answers it to anyone placing effects over the interface.
struct UICameraModel {
    ::Camera* Camera = nullptr;

    UICameraModel() = default;
    explicit UICameraModel(::Camera* camera) : Camera(camera) {}
};
