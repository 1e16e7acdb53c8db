#pragma once
// The base of the realtime monitoring tabs of the face and vehicle pages:
// the panes' 1- and 4-window grids and Close All, the button that hides
// the record area, and full screen (the channel panel hidden, Esc back).
// Each kind builds its widgets and hands the shared ones over.

#include "framework/tab_page.h"

#include <QList>
#include <QWidget>

class CustomCheck;
class LiveVideoManager;
class QPushButton;
class QTableView;
class TabFullScreen;

class RecognitionLiveForm : public QWidget
{
    Q_OBJECT
public:
    bool IsFullScreen() const { return m_bFullScreen; }

signals:
    void sig_full_screen(TAB_PAGE_E ePage, bool bFull);

public slots:
    void OnFullScreen();
    void OnFullScreenTimeout();
    void on_btnLayout01_clicked();
    void on_btnLayout04_clicked();
    void on_btnCloseAll_clicked();
    void on_btnHideDown_clicked();
    // Refresh Automatically was clicked: when on, the shown table's newest row is picked.
    void OnRefreshChkChanged();

protected:
    explicit RecognitionLiveForm(QWidget* parent = nullptr);

    // The panes, the channel panel's frame (hidden in full screen), the
    // hide button and the record area it hides, and this tab's page.
    void SetLiveParts(LiveVideoManager* pVideo, QWidget* pSide, QPushButton* pHide, QWidget* pRecords,
                      TAB_PAGE_E ePage);
    // The match and no-match tables, the match tab's button (checked: the
    // match table is shown) and the Refresh Automatically check.
    void SetAlarmParts(QPushButton* pMatchTab, QTableView* pMatch, QTableView* pNoMatch, CustomCheck* pRefresh);
    bool MatchTabShown() const;
    void SelectFirstRow(bool bMatch);
    // The shown table's rows read again; its first row picked, or pDetail
    // hidden when it has none.
    void RefreshShownTable(QWidget* pDetail);
    // The records of lstAll from the channels in lstChn, in their order.
    template <class Record>
    static QList<Record> OfChannels(const QList<Record>& lstAll, const QList<qint64>& lstChn)
    {
        QList<Record> lst;
        for (const Record& record : lstAll)
            if (lstChn.contains(record.lChannelId))
                lst.append(record);
        return lst;
    }
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    LiveVideoManager* m_pVideo = nullptr;
    QPushButton* m_pHide = nullptr;
    QWidget* m_pRecords = nullptr;
    TabFullScreen* m_pFullScreen = nullptr;
    QPushButton* m_pMatchTab = nullptr;
    QTableView* m_pMatchTable = nullptr;
    QTableView* m_pNoMatchTable = nullptr;
    CustomCheck* m_pRefresh = nullptr;
    bool m_bFullScreen = false;
};
