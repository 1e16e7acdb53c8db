// The e-map reaches the wall through its hooks, not its headers.
#include "wall/wall_pane.h"
