/*
 * Turns the charts' tick settings into QCustomPlot ticker objects. The setters for the step and
 * the labels each install a new ticker, dropping what was set on the one before, so
 * SetSubTickCount() has to follow SetTickLabels(), which starts again at 0.
 */
#include "qcp_bridge.h"

#include "qcp_include.h"

#include <cmath>

namespace QcpBridge {

double AutoTickStep(double range)
{
    double step = std::fabs(range) / (6 + 1e-10);
    // Written as a negation so that NaN falls back to 1.0 too, like an empty range; log10 below
    // needs a positive step.
    if (!(step > 0))
        return 1.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / magnitude;
    // A range of 100 gives mantissa 1.667, cut to 1.5, so 15; a range of 50 gives 8.33, cut to 8.
    if (mantissa < 5)
        step = static_cast<int>(mantissa * 2) / 2.0 * magnitude;
    else
        step = static_cast<int>(mantissa / 2.0) * 2.0 * magnitude;
    return step;
}

void SetAutoTickStep(QCPAxis* axis, bool on, double step)
{
    if (on) {
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        return;
    }
    QSharedPointer<QCPAxisTickerFixed> fixed(new QCPAxisTickerFixed);
    fixed->setTickStep(step > 0 ? step : 1.0);
    fixed->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    axis->setTicker(fixed);
}

double TickStep(const QCPAxis* axis)
{
    if (auto fixed = axis->ticker().dynamicCast<QCPAxisTickerFixed>())
        return fixed->tickStep();
    return AutoTickStep(axis->range().size());
}

void SetTickLabels(QCPAxis* axis, const QVector<double>& positions, const QVector<QString>& labels)
{
    QSharedPointer<QCPAxisTickerText> text(new QCPAxisTickerText);
    text->setTicks(positions, labels);
    text->setSubTickCount(0);
    axis->setTicker(text);
}

void SetSubTickCount(QCPAxis* axis, int count)
{
    axis->setSubTicks(count > 0);
    if (auto text = axis->ticker().dynamicCast<QCPAxisTickerText>())
        text->setSubTickCount(count);
}

} // namespace QcpBridge
