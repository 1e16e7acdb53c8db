#pragma once
// One screen of the wall configuration grid (WallWnd): shows the decoder
// output bound to its screen, draws itself selected and bound, unbinds (or
// undoes its splice) with its close button, takes decoder outputs dropped
// from the decoder tree and the grid's own cell drags, and follows the
// channel's state through the service's decoder notices.

#include "svc/wall/beans_wall.h"
#include "svc/observer.h"

#include <QList>
#include <QString>
#include <QWidget>

class WallPaneStatus;
class WallWnd;

namespace Ui {
class WallCfgPane;
}

class WallCfgPane : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    WallCfgPane(int nRow, int nCol, QWidget* parent = nullptr);
    ~WallCfgPane() override;

    // Binds lChnId (after the grid's checks, each refusal a warning notice)
    // or, when lChnId is this cell's channel, unbinds it; in both cases the
    // screen's own format goes back to none and bind_status_changed follows.
    void SetBindChannel(bool bBind, CHN_ID lChnId);
    // "Not Bound", "Channel Offline", the channel name (decoders that locate
    // outputs) or "device:channel", followed by "+" and each spliced cell's
    // text; empty when the channel cannot be read.
    QString GetBindText();
    void SetBindState(bool bBound, const QString& strText);
    bool IsBound() const { return m_lChnId != -1; }
    bool IsSpliced() const { return !m_lstSplice.isEmpty(); }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetScreenInfo(qint64 lScreenNo, CHN_ID lChnId, int nResolution);
    void SetPos(int nRow, int nCol);
    CHN_ID GetChannelId() const { return m_lChnId; }
    qint64 GetScreenNo() const { return m_lScreenNo; }
    int GetResolution() const { return m_nResolution; }
    int GetRow() const { return m_nRow; }
    int GetCol() const { return m_nCol; }
    int GetRowSpan() const { return m_nRowSpan; }
    int GetColSpan() const { return m_nColSpan; }
    // The cells merged into this one, in row order; empty when not spliced.
    const QList<WallCfgPane*>& GetSpliceMembers() const { return m_lstSplice; }
    // The splice origin that hides this cell, null when none.
    WallCfgPane* GetSpliceOrigin() const { return m_pSpliceOrigin; }
    // The label's text (also its tool tip).
    QString GetText() const { return m_strText; }
    bool IsDrawnBound() const { return m_bBound; }
    // The wall's displays are switched off: the cell is drawn dark.
    void SetScreenOff(bool bOff);
    bool IsScreenOff() const { return m_bScreenOff; }
    // Selection mode: the close button stays hidden for good.
    void HideCloseButton();

    // Library thread: code 40 is handed on through report_event.
    void Update(CEventBean* pData) override;

signals:
    void pane_selected(WallCfgPane* pScreen, bool bMultiSel);
    void bind_status_changed();
    void report_event(const CEventBean& oEvent);
    void unsplice_window(WallCfgPane* pScreen);
    // Every press, bound cell or not, so that the grid forgets an earlier
    // drag start.
    void sig_startpos(int nRow, int nCol);
    void sig_endpos(int nRow, int nCol);

public slots:
    void OnClose();
    void OnReportEvent(const CEventBean& oEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class WallWnd; // spans and splice members are the grid's to set

    WallWnd* Grid() const;
    void UpdateStyle();
    void UpdateStatusPos();

    Ui::WallCfgPane* ui;
    WallPaneStatus* m_pStatus = nullptr;
    bool m_bSelected = false;
    bool m_bBound = false;
    bool m_bCloseHidden = false;
    bool m_bScreenOff = false;
    QString m_strText;
    qint64 m_lScreenNo = 0;
    CHN_ID m_lChnId = -1;
    int m_nResolution = VIDEO_FMT_NONE;
    int m_bNameOnly = 0;
    int m_nRow = 0;
    int m_nCol = 0;
    int m_nColSpan = 1;
    int m_nRowSpan = 1;
    QList<WallCfgPane*> m_lstSplice;
    WallCfgPane* m_pSpliceOrigin = nullptr;
};
