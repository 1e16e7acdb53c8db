#include "customplotex.h"

#include "qcp_bridge.h"
#include "widgets/dialogs/cinfornote.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QVBoxLayout>
#include "qcp_include.h"

#include <algorithm>

namespace {

const QColor kEnter(126, 192, 54);
const QColor kLeft(255, 153, 51);
const QColor kGrey(0x7F, 0x7F, 0x7F);
const QColor kHidden(0, 0, 0, 0);
constexpr int kWindow = 30;

} // namespace

CustomPlotEx::CustomPlotEx(QWidget* parent) : QWidget(parent), m_pPlot(new QCustomPlot(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pPlot);
    m_pInfoNote = new CInfornote(this);
    m_pInfoNote->hide();
    m_pPlot->xAxis->setVisible(false);
    m_pPlot->yAxis->setVisible(false);
    m_pBarEnter = new QCPBars(m_pPlot->xAxis, m_pPlot->yAxis);
    m_pBarLeft = new QCPBars(m_pPlot->xAxis, m_pPlot->yAxis);
    m_pBarHalo = new QCPBars(m_pPlot->xAxis, m_pPlot->yAxis);
    m_pBarHover = new QCPBars(m_pPlot->xAxis, m_pPlot->yAxis);
    for (int i = 0; i < 3; ++i)
        m_pPlot->addGraph();
    m_pPlot->setMouseTracking(true);
    m_pPlot->installEventFilter(this);
}

uint CustomPlotEx::CalcAxisTop(uint nMaxCount)
{
    double top = nMaxCount * 1.2;
    if (top < 10.0)
        top = 10.0;
    return static_cast<uint>(top);
}

uint CustomPlotEx::GetMaxCount(const uint* pEnter, const uint* pLeft, int nCount)
{
    uint top = 0;
    for (int i = 0; i < nCount; ++i)
        top = std::max({top, pEnter[i], pLeft[i]});
    return top;
}

void CustomPlotEx::SetTimeRange(N_TIME_T nStart, N_TIME_T nEnd)
{
    m_nStartTime = nStart;
    m_nEndTime = nEnd;
}

QString CustomPlotEx::XAxisText(int nType, int nIndex, N_TIME_T nStart, bool bShort)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(nStart, Qt::LocalTime);
    switch (nType) {
    case ReportType::kByMinute:
        return start.addSecs(nIndex * 60LL).toString(bShort ? QStringLiteral("HH:mm") : QStringLiteral("yyyy/MM/dd HH:mm"));
    case ReportType::kByHour:
        return start.addSecs(nIndex * 3600LL).toString(bShort ? QStringLiteral("HH") : QStringLiteral("yyyy/MM/dd HH"));
    case ReportType::kByDay:
        return start.addDays(nIndex - 1).toString(bShort ? QStringLiteral("MM/dd") : QStringLiteral("yyyy/MM/dd"));
    case ReportType::kByMonth:
        return QDate(start.date().year(), start.date().month(), 1).addMonths(nIndex - 1).toString(QStringLiteral("yyyy/MM"));
    default:
        return QString();
    }
}

void CustomPlotEx::GetXAxisText(int nType, int nIndex, QString& strText, bool bShort) const
{
    strText = XAxisText(nType, nIndex, m_nStartTime, bShort);
}

void CustomPlotEx::SetAxisRange(uint nCount, uint nMaxCount)
{
    uint n = nCount;
    if (n <= 7)
        n = 7;
    if (n > kWindow)
        n = kWindow;
    m_pPlot->xAxis->setRange(0.5, n + 0.6);
    m_pPlot->yAxis->setRange(0, CalcAxisTop(nMaxCount));
}

void CustomPlotEx::InitAxis(uint nCount, uint nMaxCount)
{
    SetChartVisible(true);
    m_pPlot->yAxis->setLabel(tr("People"));
    m_pPlot->yAxis->setLabelColor(Qt::black);
    SetAxisRange(nCount, nMaxCount);
    for (QCPAxis* a : {m_pPlot->xAxis, m_pPlot->yAxis}) {
        a->setTickLabelColor(kGrey);
        a->setBasePen(QPen(kGrey, 1));
        a->setTickPen(QPen(kGrey, 1));
        QcpBridge::SetSubTickCount(a, 0);
        QcpBridge::SetAutoTickStep(a, true);
        a->setTickLength(0, 5);
    }
    m_pPlot->xAxis->setTickLabels(false);
    m_pPlot->replot();
    QcpBridge::SetAutoTickStep(m_pPlot->xAxis, false, 1);
    const double step = QcpBridge::TickStep(m_pPlot->yAxis);
    QcpBridge::SetAutoTickStep(m_pPlot->yAxis, false, static_cast<int>(step + 0.5));
    SetXAxisLabels(1, static_cast<int>(nCount));
}

void CustomPlotEx::SetXAxisLabels(int nFirst, int nLast)
{
    QVector<double> positions;
    QVector<QString> labels;
    positions << nFirst - 1;
    labels << QString();
    for (int i = nFirst; i <= nLast; ++i) {
        positions << i;
        labels << XAxisText(m_nReportType, i, m_nStartTime, true);
    }
    QcpBridge::SetTickLabels(m_pPlot->xAxis, positions, labels);
    m_pPlot->xAxis->setTickLabels(true);
    m_pPlot->xAxis->setTickLabelRotation(nLast > 20 ? 60 : 0);
}

void CustomPlotEx::OnXAxisChanged(int lValue)
{
    m_pPlot->xAxis->setRange(lValue != 0 ? lValue - 0.5 : 0.5, (lValue + kWindow) + 0.6);
    SetXAxisLabels(lValue != 0 ? lValue : 1, lValue + kWindow);
    m_pPlot->replot();
}

void CustomPlotEx::UpdateXGrid()
{
    m_pPlot->xAxis->grid()->setVisible(m_bCurve);
}

void CustomPlotEx::SetChartVisible(bool bShow)
{
    m_pPlot->xAxis->setVisible(bShow);
    m_pPlot->yAxis->setVisible(bShow);
    for (int i = 0; i < 3; ++i)
        m_pPlot->graph(i)->setVisible(bShow);
    for (QCPBars* b : {m_pBarEnter, m_pBarLeft, m_pBarHalo, m_pBarHover})
        b->setVisible(bShow);
    m_pInfoNote->hide();
    m_bChartShown = bShow;
}

void CustomPlotEx::LiftBarValue(double& value) const
{
    double p = m_pPlot->yAxis->coordToPixel(value);
    const double b = m_pPlot->yAxis->coordToPixel(m_pPlot->yAxis->range().lower);
    if (p > b - 5)
        p = b - 5;
    value = m_pPlot->yAxis->pixelToCoord(p);
}

void CustomPlotEx::SetChartData(bool bShowEnter, bool bShowLeft, bool bCurve, const CTrafficStatisticsData& data)
{
    if (data.nCount == 0)
        return;
    const bool both = bShowEnter && bShowLeft;
    const double w = both ? 0.2 : 0;
    const double width = both ? 0.3 : 0.5;
    const uint n = std::min<uint>(data.nCount, CTrafficStatisticsData::kMaxUnits);
    QVector<double> keys, enter, left, enterKeys, leftKeys, enterBars, leftBars;
    for (uint i = 0; i < n; ++i) {
        keys << i + 1;
        enter << data.nEnterNum[i];
        left << data.nLeftNum[i];
        double e = data.nEnterNum[i], l = data.nLeftNum[i];
        LiftBarValue(e);
        LiftBarValue(l);
        enterKeys << i + 1 - w;
        leftKeys << i + 1 + w;
        enterBars << e;
        leftBars << l;
    }
    for (QCPBars* b : {m_pBarEnter, m_pBarLeft, m_pBarHalo, m_pBarHover})
        b->setBrush(QBrush(kHidden));
    for (int i = 0; i < 3; ++i)
        m_pPlot->graph(i)->setPen(QPen(kHidden));
    if (bCurve) {
        const struct
        {
            bool shown;
            const QVector<double>* values;
            int graph;
            QColor color;
        } curves[] = {{bShowEnter, &enter, 0, kEnter}, {bShowLeft, &left, 1, kLeft}};
        for (const auto& c : curves) {
            if (!c.shown)
                continue;
            QCPGraph* g = m_pPlot->graph(c.graph);
            g->setData(keys, *c.values);
            g->setPen(QPen(c.color, 2));
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
        }
    } else {
        const struct
        {
            bool shown;
            QCPBars* bars;
            const QVector<double>* keys;
            const QVector<double>* values;
            QColor color;
        } bars[] = {{bShowEnter, m_pBarEnter, &enterKeys, &enterBars, kEnter},
                    {bShowLeft, m_pBarLeft, &leftKeys, &leftBars, kLeft}};
        for (const auto& b : bars) {
            if (!b.shown)
                continue;
            b.bars->setWidth(width);
            b.bars->setData(*b.keys, *b.values, true);
            b.bars->setPen(Qt::NoPen);
            b.bars->setBrush(QBrush(b.color));
        }
    }
    m_pPlot->replot();
}

bool CustomPlotEx::HitsEnterBar(int p, double c)
{
    return p - 0.5 < c && c <= p;
}

void CustomPlotEx::PointerAt(double x, double y)
{
    if (!m_bChartShown)
        return;
    const QRect r = m_pPlot->axisRect()->rect();
    if (!r.contains(QPoint(static_cast<int>(x), static_cast<int>(y))))
        return;
    m_dMouseX = x;
    m_dMouseY = y;
    ShowValueNote(m_bShowEnter, m_bShowLeft, m_bCurve);
}

void CustomPlotEx::ShowValueNote(bool bShowEnter, bool bShowLeft, bool bCurve)
{
    if (!bShowEnter && !bShowLeft)
        return;
    const double d = m_pPlot->xAxis->pixelToCoord(m_dMouseX) + 0.5;
    const int p = static_cast<int>(d);
    const double y = m_pPlot->yAxis->pixelToCoord(m_dMouseY);
    if (p < 1 || p > static_cast<int>(std::min<uint>(m_stData.nCount, CTrafficStatisticsData::kMaxUnits)))
        return;
    m_pInfoNote->SetNumVisible(false);
    m_pInfoNote->SetAxisText(XAxisText(m_nReportType, p, m_nStartTime, false));
    if (bCurve)
        ShowCurveValue(bShowEnter, bShowLeft, d);
    else
        ShowBarValue(bShowEnter, bShowLeft, d);
    int nx = static_cast<int>(m_pPlot->xAxis->coordToPixel(p + 0.2));
    int ny = static_cast<int>(m_pPlot->yAxis->coordToPixel(y) + 10);
    m_pInfoNote->adjustSize();
    if (nx + m_pInfoNote->width() > width())
        nx = width() - m_pInfoNote->width();
    if (ny + m_pInfoNote->height() > height())
        ny = height() - m_pInfoNote->height();
    m_pInfoNote->move(nx, ny);
    m_pInfoNote->show();
    m_pInfoNote->raise();
    m_pPlot->replot();
}

void CustomPlotEx::ShowCurveValue(bool bShowEnter, bool bShowLeft, double d)
{
    const int p = static_cast<int>(d);
    if (bShowEnter)
        m_pInfoNote->SetEnterNum(tr("Total People Entered: %1").arg(m_stData.nEnterNum[p - 1]));
    if (bShowLeft)
        m_pInfoNote->SetLeftNum(tr("Total People Left: %1").arg(m_stData.nLeftNum[p - 1]));
    const uint top = CalcAxisTop(GetMaxCount(m_stData.nEnterNum, m_stData.nLeftNum,
                                             static_cast<int>(std::min<uint>(m_stData.nCount, 60))));
    QCPGraph* marker = m_pPlot->graph(2);
    marker->setData(QVector<double>{double(p), double(p)}, QVector<double>{0, double(top)});
    marker->setPen(QPen(Qt::black, 1, Qt::DotLine));
}

void CustomPlotEx::ShowBarValue(bool bShowEnter, bool bShowLeft, double d)
{
    const int p = static_cast<int>(d);
    const bool both = bShowEnter && bShowLeft;
    bool enter = bShowEnter;
    double k = p;
    if (both) {
        enter = HitsEnterBar(p, d - 0.5);
        k = enter ? p - 0.2 : p + 0.2;
    }
    double v = enter ? m_stData.nEnterNum[p - 1] : m_stData.nLeftNum[p - 1];
    LiftBarValue(v);
    if (enter)
        m_pInfoNote->SetEnterNum(tr("Total People Entered: %1").arg(m_stData.nEnterNum[p - 1]));
    else
        m_pInfoNote->SetLeftNum(tr("Total People Left: %1").arg(m_stData.nLeftNum[p - 1]));
    const double width = both ? 0.3 : 0.5;
    const double h = width / 2;
    const double extra = m_pPlot->xAxis->pixelToCoord(m_pPlot->xAxis->coordToPixel(k + h) + 4) - (k + h);
    const double vHalo = m_pPlot->yAxis->pixelToCoord(m_pPlot->yAxis->coordToPixel(v) - 2);
    m_pBarHover->setBrush(QBrush(enter ? kEnter : kLeft));
    m_pBarHover->setWidth(width);
    m_pBarHover->setData(QVector<double>{k}, QVector<double>{v}, true);
    m_pBarHover->setPen(Qt::NoPen);
    m_pBarHalo->setBrush(QBrush(enter ? kLeft : kEnter));
    m_pBarHalo->setWidth(width + extra);
    m_pBarHalo->setData(QVector<double>{k}, QVector<double>{vHalo}, true);
    m_pBarHalo->setPen(Qt::NoPen);
}

bool CustomPlotEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPlot) {
        if (event->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(event);
            PointerAt(me->localPos().x(), me->localPos().y());
            return true;
        }
        if (event->type() == QEvent::Leave && m_bChartShown) {
            m_pPlot->replot();
            m_pInfoNote->hide();
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
