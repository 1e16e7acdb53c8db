#pragma once
// qcustomplot.h for the chart sources only (never from a header): it uses
// the foreach keyword that the build turns off.

#ifndef foreach
#define foreach(variable, container) for (variable : container)
#define WC_QCP_FOREACH
#endif
#include <qcustomplot.h>
#ifdef WC_QCP_FOREACH
#undef foreach
#undef WC_QCP_FOREACH
#endif
