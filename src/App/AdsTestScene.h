#pragma once

class Scene;

/// "AdsTest": the advert test build's one screen, a panel of buttons that ask each network for each advert past
/// every gate of the game.
void BuildAdsTestScene(Scene& scene);
