#pragma once
// What the two play-to-wall pickers share: the list of walls that can
// decode and the loading of the chosen wall into a picker canvas.

class QComboBox;
class WallScene;

namespace wall_select {

// Empties the box and lists the walls whose decoders can decode, in service
// order: text the wall's name, data its id. A list the service refuses
// leaves the box empty.
void FillDecodingWalls(QComboBox* pCbxWall);

// Loads the wall of the box's current entry into the canvas: every window
// locked and no virtual LED (the local copy only). A refused wall or scene
// becomes a notice and leaves the canvas as it was. The service's code.
int LoadCurrentWall(QComboBox* pCbxWall, WallScene* pScene);

} // namespace wall_select
