#pragma once
// The tick settings the charts use, over QCustomPlot 2.1 tickers: the old
// automatic tick step, a fixed step, ticks with texts, no sub-ticks.

#include <QString>
#include <QVector>

class QCPAxis;

namespace QcpBridge {

// The automatic step of a range: range / (6 + 1e-10), its mantissa rounded
// down to a multiple of 0.5 below 5 and of 2 from 5 (so 0..12 gives 1.5).
double AutoTickStep(double range);
// Automatic step on (the step follows the range) or a fixed step.
void SetAutoTickStep(QCPAxis* axis, bool on, double step = 1.0);
// The step in force: the fixed one, or the automatic one of the range.
double TickStep(const QCPAxis* axis);
// Ticks only at the positions, each with its text.
void SetTickLabels(QCPAxis* axis, const QVector<double>& positions, const QVector<QString>& labels);
// Sub-ticks between ticks: none for 0.
void SetSubTickCount(QCPAxis* axis, int count);

} // namespace QcpBridge
