// A face source reaching sideways into the wall.
#include "face_texts.h"
#include "wall/wall_pane.h"
