#include "customplotreal.h"

#include "qcp_bridge.h"

#include <QVBoxLayout>
#include "qcp_include.h"

#include <algorithm>

namespace {

const QColor kEnter(126, 192, 54);
const QColor kLeft(255, 153, 51);
const QColor kRemain(67, 141, 224);
const QColor kAxis(66, 66, 66);

} // namespace

CustomPlotReal::CustomPlotReal(QWidget* parent) : QWidget(parent), m_pPlot(new QCustomPlot(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pPlot);
    for (int i = 0; i < 3; ++i)
        m_pPlot->addGraph();
    SetupAxes();
}

void CustomPlotReal::AddSample(const CPassengerRealData& data)
{
    m_lstRealData.append(data);
    while (m_lstRealData.size() > kMaxSamples)
        m_lstRealData.removeFirst();
}

void CustomPlotReal::ClearSamples()
{
    m_lstRealData.clear();
}

uint CustomPlotReal::TopValue(const QList<CPassengerRealData>& samples)
{
    quint32 top = 0;
    for (const CPassengerRealData& s : samples)
        top = std::max({top, s.nEnterCount, s.nLeftCount});
    double value = top * 1.2;
    if (value < 10.0)
        value = 10.0;
    return static_cast<uint>(value);
}

void CustomPlotReal::XTexts(const QList<CPassengerRealData>& samples, QString& first, QString& last)
{
    first = samples.isEmpty() ? QString() : QString::fromStdString(samples.first().strTime);
    last = samples.size() == kMaxSamples ? QString::fromStdString(samples.at(kMaxSamples - 1).strTime) : QString();
}

void CustomPlotReal::SetupAxes()
{
    QCPAxis* x = m_pPlot->xAxis;
    QCPAxis* y = m_pPlot->yAxis;
    x->setRange(0, 6);
    QcpBridge::SetAutoTickStep(x, false, 1);
    m_pPlot->axisRect()->setupFullAxesBox(false);
    y->grid()->setVisible(false);
    m_pPlot->axisRect()->setBackground(QBrush(QColor(15, 15, 15)));
    m_pPlot->setBackground(QBrush(QColor(34, 34, 34)));
    x->setTickLabels(false);
    y->setTickLabels(false);
    m_pPlot->setContentsMargins(0, 0, 0, 0);
    x->setLabelPadding(0);
    x->setTickLabelPadding(0);
    for (QCPAxis* a : {x, y, m_pPlot->xAxis2, m_pPlot->yAxis2}) {
        a->setTicks(false);
        QcpBridge::SetSubTickCount(a, 0);
        a->setBasePen(QPen(kAxis, 2));
    }
    const uint top = TopValue(m_lstRealData);
    y->setRange(0, top);
    QcpBridge::SetAutoTickStep(y, false, top);
    QString first, last;
    XTexts(m_lstRealData, first, last);
    emit update_axislabel(first, last, 0, top);
}

void CustomPlotReal::DrawSeries()
{
    QVector<double> keys, enter, left, remain;
    for (int i = 0; i < m_lstRealData.size() && i < kMaxSamples; ++i) {
        const CPassengerRealData& s = m_lstRealData.at(i);
        keys << i;
        enter << s.nEnterCount;
        left << s.nLeftCount;
        remain << s.nRemainCount;
    }
    const struct
    {
        QVector<double>* values;
        QColor color;
        QCPScatterStyle::ScatterShape shape;
    } series[] = {{&enter, kEnter, QCPScatterStyle::ssCircle},
                  {&left, kLeft, QCPScatterStyle::ssSquare},
                  {&remain, kRemain, QCPScatterStyle::ssSquare}};
    for (int g = 0; g < 3; ++g) {
        QCPGraph* graph = m_pPlot->graph(g);
        graph->setData(keys, *series[g].values);
        graph->setPen(QPen(series[g].color, 2));
        graph->setScatterStyle(QCPScatterStyle(series[g].shape, 4));
    }
    m_pPlot->replot();
}
