#pragma once
// The folder of the central-control project, ending with "/": beside the
// program in the build tree (where "res/" lies beside it), in the user's
// data folder for an installed program, whose folder is not the user's.

#include <QString>

QString CentralProjectDir();
