#pragma once
// The report chart: people entered and left per unit of a report (at most
// 60 units) as two curves or as pairs of bars, 30 positions at a time with
// a time label under each, and a value note that follows the pointer with
// a marker line (curves) or a framed bar (bars).

#include "svc/counting/beans_counting.h"

#include <QWidget>

class CInfornote;
class QCustomPlot;
class QCPBars;

class CustomPlotEx : public QWidget
{
    Q_OBJECT
public:
    explicit CustomPlotEx(QWidget* parent = nullptr);

    void InitAxis(uint nCount, uint nMaxCount);
    void SetChartData(bool bShowEnter, bool bShowLeft, bool bCurve, const CTrafficStatisticsData& data);
    void SetShowEnter(bool bShow) { m_bShowEnter = bShow; }
    void SetShowLeft(bool bShow) { m_bShowLeft = bShow; }
    void SetCurveMode(bool bCurve) { m_bCurve = bCurve; }
    void UpdateXGrid();
    void SetReportType(int nType) { m_nReportType = nType; }
    void SetTimeRange(N_TIME_T nStart, N_TIME_T nEnd);
    void SetTrafficData(const CTrafficStatisticsData& data) { m_stData = data; }
    void SetChartVisible(bool bShow);
    static uint GetMaxCount(const uint* pEnter, const uint* pLeft, int nCount);
    // The text of 1-based position nIndex of a report starting at nStart.
    static QString XAxisText(int nType, int nIndex, N_TIME_T nStart, bool bShort);
    void GetXAxisText(int nType, int nIndex, QString& strText, bool bShort) const;
    // The largest count times 1.2, at least 10, truncated.
    static uint CalcAxisTop(uint nMaxCount);

    // For tests: the plot, the bars, the note, the pointer handling.
    QCustomPlot* Plot() const { return m_pPlot; }
    QCPBars* EnterBars() const { return m_pBarEnter; }
    QCPBars* LeftBars() const { return m_pBarLeft; }
    QCPBars* HoverBar() const { return m_pBarHover; }
    CInfornote* Note() const { return m_pInfoNote; }
    bool IsChartShown() const { return m_bChartShown; }
    // The pointer at pixel (x, y) of the plot.
    void PointerAt(double x, double y);
    // Which bar of unit p a pointer at coordinate c hits with both shown:
    // true for the entered bar (left half), false for the left bar.
    static bool HitsEnterBar(int p, double c);

public slots:
    void OnXAxisChanged(int lValue);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetAxisRange(uint nCount, uint nMaxCount);
    void SetXAxisLabels(int nFirst, int nLast);
    void LiftBarValue(double& value) const;
    void ShowValueNote(bool bShowEnter, bool bShowLeft, bool bCurve);
    void ShowCurveValue(bool bShowEnter, bool bShowLeft, double d);
    void ShowBarValue(bool bShowEnter, bool bShowLeft, double d);

    QCustomPlot* m_pPlot = nullptr;
    CInfornote* m_pInfoNote = nullptr;
    bool m_bShowEnter = false;
    bool m_bShowLeft = false;
    bool m_bCurve = true;
    bool m_bChartShown = false;
    CTrafficStatisticsData m_stData;
    int m_nReportType = 0;
    double m_dMouseX = -1.0;
    double m_dMouseY = -1.0;
    QCPBars* m_pBarEnter = nullptr;
    QCPBars* m_pBarLeft = nullptr;
    QCPBars* m_pBarHalo = nullptr;
    QCPBars* m_pBarHover = nullptr;
    N_TIME_T m_nStartTime = 0;
    N_TIME_T m_nEndTime = 0;
};
