// A widget that reaches up into video/: what the layer check must find.
#include "video/pane.h"
