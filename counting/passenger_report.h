#pragma once
// The "Report Statistics" tab: checked channels, a report type and a range
// of at most 60 units; the service counts while a progress overlay covers
// the tab, then the sums go to the chart and every channel and unit to the
// table, which "Export" writes as CSV.

#include "svc/counting/beans_counting.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <list>

class CPassengerModelEx;
class CustomCheck;
class CustomDateTimeEdit;
class CustomIconBtn;
class CustomPlotEx;
class PassengerVideoChnPanel;
class QButtonGroup;
class QComboBox;
class QFrame;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;
class TableViewEx;

// The overlay over the report tab while a count runs.
class PassengerProgress : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerProgress(QWidget* parent);
    void SetProgress(int nValue);
    int Progress() const;

signals:
    void stop_search();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pParent;
    QProgressBar* m_pBar;
    QPushButton* m_pBtnStop;
};

class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    enum RangeCheck
    {
        kRangeOk = 0,
        kRangeTooLong = 1, // more than 60 units
        kRangeOrder = 2,   // start not before end
        kRangeType = 3     // unknown type: fails silently
    };
    enum QuickButton
    {
        kToday,
        kLastSeven,
        kLastThirty
    };

    explicit PassengerReport(QWidget* parent = nullptr);
    ~PassengerReport() override;

    void ResetPage();
    void ClosePage();

    // The range of the edits for a type, in local time: start, end
    // (excluded) and units; the unit check comes before the order check
    // (signed, so a negative count reaches the order check).
    static int CheckRange(int nType, const QDateTime& begin, const QDateTime& end, N_TIME_T& nStart, N_TIME_T& nEnd,
                          int& nUnits);
    // The condition of a quick button at now.
    static void QuickRange(int nButton, N_TIME_T nNow, N_TIME_T& nStart, N_TIME_T& nEnd, int& nType, int& nUnits);
    // Zeroes every unit of sum, then adds each record's units below both its
    // own count and the report's (at most 60).
    static void SumRecords(CTrafficStatisticsData& sum, int nUnits, const std::list<CTrafficStatisticsData>& records);
    static QString ExportTitle(int nType, N_TIME_T nStart, N_TIME_T nEnd);
    using NameOf = std::function<std::string(qint64)>;
    // The time text of unit i (0-based); empty: the chart's text from nStart.
    using UnitTextOf = std::function<QString(int)>;
    static QList<CPassengerInfo> RowsByChannel(int nType, int nCount, std::list<CTrafficStatisticsData>& records,
                                               N_TIME_T nStart, const NameOf& nameOf,
                                               const UnitTextOf& unitText = UnitTextOf());
    static QList<CPassengerInfo> RowsByTime(int nType, int nCount, const std::list<CTrafficStatisticsData>& records,
                                            N_TIME_T nStart, const UnitTextOf& unitText = UnitTextOf());
    // The time text of unit nIndex (0-based) of a report of nType, as the
    // chart names its position nIndex + 1 in the long form; another type
    // leaves strText as it is.
    void GetUnitText(int nType, int nIndex, QString& strText) const;
    // Writes title, header and rows as quoted UTF-8 CSV through a save file:
    // false with the error when it cannot be written.
    static bool WriteCsv(const QString& strFile, const QString& strTitle, const QStringList& lstHeader,
                         const QList<CPassengerInfo>& rows, QString& strError);

    // For tests and the whole-program check.
    PassengerVideoChnPanel* Panel() const { return oGrouppanel; }
    CustomPlotEx* Chart() const { return oFormgraph; }
    TableViewEx* Table() const { return oListgraph; }
    QScrollBar* ScrollBar() const { return HScrollBar; }
    PassengerProgress* ProgressOverlay() const { return m_pProgress; }
    const QList<CPassengerInfo>& Rows() const { return m_lstPassengerInfo; }
    const CTrafficStatisticsData& Sums() const { return m_stSumData; }
    const CTrafficStatisticsCond& ShownCond() const { return m_stShownCond; }
    bool IsSearching() const { return m_bSearching; }
    QComboBox* TypeBox() const { return cbx_Formtype; }
    CustomDateTimeEdit* BeginEdit() const { return oDateTimeBegin; }
    CustomDateTimeEdit* EndEdit() const { return oDateTimeEnd; }
    // The export to a chosen file, without the dialog.
    void ExportTo(const QString& strFile);

public slots:
    void on_btn_Statistics_clicked();
    void on_btn_Curvegraph_clicked();
    void on_btn_Bargraph_clicked();
    void OnCheckedEnterClicked(bool bChecked);
    void OnCheckedLeftClicked(bool bChecked);
    void on_btn_Export_clicked();
    void onHeaderClicked(int nSection);
    void OnStopSearchData();
    void OnGetSearchProgress();
    void OnCustomSearchType(int nIndex);
    void OnBtnTodayClicked();
    void OnBtnLastSevenClicked();
    void OnBtnLastThirtyClicked();

private:
    bool CheckedChannels(QList<qint64>& lstId);
    void ResetCond();
    bool CheckTimeRange();
    void StartSearch();
    void StartQuick(int nButton);
    void ClearReport();
    void UpdateIcons();
    void Redraw();
    void UpdateScrollBar();
    QString ChannelName(qint64 lChnId) const;

    PassengerVideoChnPanel* oGrouppanel = nullptr;
    QComboBox* cbx_Formtype = nullptr;
    CustomDateTimeEdit* oDateTimeBegin = nullptr;
    CustomDateTimeEdit* oDateTimeEnd = nullptr;
    QFrame* framePlotIcon = nullptr;
    CustomCheck* cusotom_entercheck = nullptr;
    CustomCheck* custom_leftcheck = nullptr;
    QPushButton* btn_EnterIcon = nullptr;
    QPushButton* btn_LeaveIcon = nullptr;
    QPushButton* btn_Curvegraph = nullptr;
    QPushButton* btn_Bargraph = nullptr;
    CustomPlotEx* oFormgraph = nullptr;
    QScrollBar* HScrollBar = nullptr;
    CustomIconBtn* btn_Export = nullptr;
    TableViewEx* oListgraph = nullptr;

    CPassengerModelEx* m_pModel = nullptr;
    QList<CPassengerInfo> m_lstPassengerInfo;
    std::list<CTrafficStatisticsData> m_lstTrafficData;
    CTrafficStatisticsData m_stSumData;
    bool m_bEnterShown = false;
    bool m_bLeftShown = false;
    bool m_bCurveForm = true;
    CTrafficStatisticsCond m_stCond;
    // The condition of the report on show, set at its fetch.
    CTrafficStatisticsCond m_stShownCond;
    QButtonGroup* m_pBtnGroup = nullptr;
    bool m_bSearching = false;
    qint64 m_lSearchId = 0;
    QTimer* m_pTimer = nullptr;
    PassengerProgress* m_pProgress = nullptr;
    int m_nUnitCount = 0;
};
