#pragma once
// What the logged-in user may change on the walls, asked as the service
// checks it: the wall pages hide or disable what it would refuse.

namespace WallRights {

// Adding, editing and deleting walls and scenes, saving scenes: refused only
// when the decoders ask for a per-user wall right that the user lacks.
bool MayEditWalls();
// Adding, editing and deleting walls: MayEditWalls and the wall right.
bool MayChangeWalls();
// Adding, editing, deleting and saving scenes: MayEditWalls and the right
// to operate the walls.
bool MayEditScenes();
// KVM groups: MayEditWalls and the wall right.
bool MayEditKvmGroups();
// Windows, plays and scene switches on a wall.
bool MayOperate();
// Display power, serial port and switching plans of the walls.
bool MayControlScreens();
// Channel groups (signal sources): the device management right.
bool MayEditChannelGroups();

} // namespace WallRights
