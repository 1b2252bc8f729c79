#pragma once

// The boosters' models, made in code: the templates the booster pool spawns.

class Node;

/// The hammer: a red mallet head with steel faces on a wooden handle, pivoting at the handle's end. Its head lies
/// where the swing's strike pose brings it down onto the block under the swing's start.
void BuildHammerModel(Node& root);
/// The hammer's strike: a burst of white and golden chips.
void BuildHammerBurst(Node& root);
/// The magnet: a red horseshoe with steel poles, lying flat and opening toward the top of the screen, where the
/// pulled blocks fly in between its poles; sparkles stream into it while it pulls.
void BuildMagnetModel(Node& root);
