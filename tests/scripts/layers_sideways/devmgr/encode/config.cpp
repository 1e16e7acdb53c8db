// Encoder configuration includes nothing of the wall.
#include "wall/wall_pane.h"
