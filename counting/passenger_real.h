#pragma once
// The "Realtime Statistics" tab: the counting channels of type-4
// organisations with "Count", a pane grid (screen 7) with its play bar, and
// today's people entered, left and remaining of the counted channels with a
// chart of the last seven samples, refreshed every 30 seconds.

#include "framework/tab_page.h"
#include "svc/counting/beans_counting.h"

#include <QSet>
#include <QWidget>

class CustomPlotReal;
class LiveVideoManager;
class PassengerRealChnPanel;
class PlayCtrlLayout;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The play bar under the tab's panes: layout chooser, close all, full screen.
class PassengerRealPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerRealPlayCtrl(QWidget* parent = nullptr);
    void SetFullScreenState(bool bFull);
    PlayCtrlLayout* LayoutChooser() const { return m_pLayout; }
    QPushButton* FullScreenButton() const { return btnFullScreen; }
    QPushButton* LayoutButton() const { return btnLayout; }

signals:
    void sig_closeall();
    void sig_fullscreen();

public slots:
    void OnBtnLayoutClicked();

private:
    QPushButton* btnLayout = nullptr;
    QPushButton* btnCloseAll = nullptr;
    QPushButton* btnFullScreen = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;
};

class PassengerReal : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReal(QWidget* parent = nullptr);
    ~PassengerReal() override;

    void ResetPage();
    void ClosePage();

    // The sample of a fetch: sums of the first 24 units, left at most entered.
    static CPassengerRealData MakeSample(const std::list<CTrafficStatisticsData>& records, const std::string& strTime);
    // The day that holds now: from its local midnight to the next one.
    static void DayOf(N_TIME_T nNow, N_TIME_T& nStart, N_TIME_T& nEnd);

    // For tests and the whole-program check.
    PassengerRealChnPanel* Panel() const { return oGrouppanel; }
    CustomPlotReal* Chart() const { return real_chart; }
    LiveVideoManager* Video() const { return oVideoPlay; }
    PassengerRealPlayCtrl* PlayCtrl() const { return oPassPlayCtrl; }
    const QSet<qint64>& CountingSet() const { return m_setCountChnId; }
    const CTrafficStatisticsCond& Cond() const { return m_oSearchCond; }
    bool IsFullScreen() const { return m_bFullScreen; }
    bool IsSearching() const;
    bool IsCounting() const;
    QString RemainText() const;
    QString EnterText() const;
    QString LeftText() const;
    QString XBeginText() const;
    QString XEndText() const;
    QString YMaxText() const;

signals:
    void real_full_screen(TAB_PAGE_E ePage, bool bFull);

public slots:
    void on_btnCount_clicked();
    void OnSearchTimeout();
    void OnGetSearchProgress();

private slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnSearchPassengerReal();
    void OnStopSearchData();
    void OnUpdateXYlabels(QString strXlabel1, QString strXlabel2, uint ulYMinValue, uint ulYMaxValue);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StopCounting();

    PassengerRealChnPanel* oGrouppanel = nullptr;
    QFrame* frame_left = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    PassengerRealPlayCtrl* oPassPlayCtrl = nullptr;
    CustomPlotReal* real_chart = nullptr;
    QLabel* label_remainValue = nullptr;
    QLabel* label_enter = nullptr;
    QLabel* label_left = nullptr;
    QLabel* label_yMax = nullptr;
    QLabel* label_yZero = nullptr;
    QLabel* label_xBegin = nullptr;
    QLabel* label_xEnd = nullptr;

    QSet<qint64> m_setCountChnId;
    QTimer* m_pSearchTimer = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    bool m_bFullScreen = false;
    CTrafficStatisticsCond m_oSearchCond;
    qint64 m_lSearchId = 0;
};
