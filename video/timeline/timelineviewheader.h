#pragma once
// The time scale above the recording timeline. It owns the visible window of
// the whole timeline (the instant at the centre, the seconds across the width
// and the day the window belongs to), draws the ticks with their labels, the
// flags of locked recordings, the play marker and the hover time tip, and
// lets the operator drag the window. Every change of the window is announced
// with timeLineChanged.
//
// Zoom levels 0..10 span 5 minutes .. 24 hours. With free scroll off the
// window is kept inside its day.

#include "svc/video/beans_video.h"

#include <QDate>
#include <QHeaderView>
#include <QList>
#include <QPoint>

class TimeLineViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    enum { kLevelCount = 11, kHeight = 21 };

    explicit TimeLineViewHeader(QWidget* parent = nullptr);

    // Zoom to a level 0..10; other levels are ignored. Over the rows the
    // instant under the pointer stays where it is, otherwise the centre.
    void SetShowLevel(int nLevel);
    // Centres the window on an instant, whose local day becomes the window's.
    void SetCenterTime(N_TIME_T nTime);
    // The instant under the hover position.
    N_TIME_T GetHoverTime() const;
    // Hover x from the section's left edge; <= 0 means none.
    void SetHoverPos(int nX);
    // The play marker; -1 (or 0) removes it.
    void SetPlayTime(N_TIME_T nTime);
    void GetPlayTime(N_TIME_T& nTime) const { nTime = m_nPlayTime; }
    N_TIME_T GetVisibleStart() const;
    int GetDivisionSeconds() const;
    void SetLockList(RECORDLOCK_LIST* pList);
    void SetFreeScroll(bool bFree) { m_bFreeScroll = bFree; }

    bool IsFreeScroll() const { return m_bFreeScroll; }
    int GetShowLevel() const;
    int GetShowTime() const { return m_nShowTime; }
    int GetDivisions() const { return m_nDivisions; }
    double GetCenterTime() const { return m_dCenterTime; }
    double GetHoverPos() const { return m_dTipPos; }
    QDate GetDate() const { return m_date; }
    // Local-time texts of the tick labels and the hover tip.
    static QString TickText(N_TIME_T nTime);
    static QString TipText(N_TIME_T nTime);

public slots:
    // One division earlier or later.
    void onClickLeft();
    void onClickRight();

signals:
    void timeLineChanged(long lCenterTime, long lShowTime);
    void date_changed(QDate oDate);
    void sigtimeTip(double dPos);
    void click_header();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void KeepInDay();
    void UpdateDay();
    void Announce();
    int Width() const;
    static qint64 DayStart(const QDate& oDate);

    QPoint m_ptLast;
    QList<int> m_lstDivisions;
    double m_dCenterTime = 0;
    int m_nShowTime = 86400;
    int m_nDivisions = 12;
    double m_dTipPos = 0;
    N_TIME_T m_nPlayTime = 0;
    RECORDLOCK_LIST* m_pLockList = nullptr;
    QList<int> m_lstShowTimes;
    QDate m_date;
    bool m_bFreeScroll = true;
};
