// A shared recognition source reaching up into a page that stands on it.
#include "face/face_texts.h"
