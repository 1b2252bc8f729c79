#pragma once

class LevelSelector;
class Node;

/// Builds the level path under `parent`: a column, standing on its foot, of `levels` steps that climbs from the
/// level to play now, each step linked to the next.
LevelSelector& BuildLevelPath(Node& parent, int levels);

/// One step of the path: a rounded tile of its difficulty's colour with the level's number, a larger lit tile when
/// it is the level to play now, and the groove that links it to the step above.
void BuildLevelItem(Node& root);
