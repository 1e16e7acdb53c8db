#pragma once
// The real-time chart: the last seven samples of the counted channels as
// three lines (entered, left, remaining), without numbers of its own; the
// texts around it go out through update_axislabel.

#include "svc/counting/beans_counting.h"

#include <QList>
#include <QWidget>

class QCustomPlot;

class CustomPlotReal : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxSamples = 7
    };

    explicit CustomPlotReal(QWidget* parent = nullptr);

    void AddSample(const CPassengerRealData& data);
    void ClearSamples();
    void SetupAxes();
    void DrawSeries();

    const QList<CPassengerRealData>& Samples() const { return m_lstRealData; }
    QCustomPlot* Plot() const { return m_pPlot; }
    // Largest entered or left count times 1.2, at least 10, truncated.
    static uint TopValue(const QList<CPassengerRealData>& samples);
    // The x texts: the oldest sample's time, and the seventh's when seven are held.
    static void XTexts(const QList<CPassengerRealData>& samples, QString& first, QString& last);

signals:
    void update_axislabel(QString strXlabel1, QString strXlabel2, uint ulYMinValue, uint ulYMaxValue);

private:
    QCustomPlot* m_pPlot = nullptr;
    QList<CPassengerRealData> m_lstRealData;
};
