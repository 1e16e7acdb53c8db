// Along an arrow of the table.
#include "face/face_texts.h"
