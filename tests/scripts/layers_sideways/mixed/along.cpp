// Along an arrow of the table.
#include "recognition/common/face_texts.h"
