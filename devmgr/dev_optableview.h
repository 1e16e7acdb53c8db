#pragma once
// Base of the device list views: a TableViewEx whose rows carry operation
// pictures in one cell ("Operation"), drawn by the list's delegate. The
// picture k (0-based) of a row lies between L + 32k and L + 32k + 24 (bounds
// excluded) of the cell as last painted. A press there emits the picture's
// signal, pointing at it shows the hand cursor (and a tool tip when the
// list gives one). Clicks outside the check column check exactly the
// selected shown rows. The per-row state grows with the rows.

#include "framework/tableviewex.h"

#include <QRect>
#include <QVector>

class DevOpTableView : public TableViewEx
{
    Q_OBJECT
public:
    // nZones: the number of pictures in the operation cell.
    DevOpTableView(int nZones, QWidget* parent = nullptr);

    void SetRowRect(const QModelIndex& index, const QRect& rect);
    QRect RowRect(int nRow) const;
    // Picture file of button nBtn: 0 edit, 5 delete, 2 remote, 7 channel
    // names (4-picture views only); others empty.
    QString GetBtnStyle(int nRow, int nBtn) const;
    // The picture (1..zones) at x (and y when bCheckY) of the row; 0 none.
    int ZoneAt(int nRow, int x, int y, bool bCheckY) const;
    int HoverCode(int nRow) const;
    void ResetHover();

    // The nBtn values of the pictures in cell order. A position whose button
    // has no picture is no button: no hand cursor, no signal.
    QVector<int> Buttons() const;
    void SetButtons(const QVector<int>& vecButtons);

signals:
    void sigDevEdit();
    void sigDelDlg();
    void sigRemote();
    void sigChnNameEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // Tool tip of picture nZone (1..), empty for none.
    virtual QString ZoneTip(int nZone) const;

private:
    // The cell under a left or right click (none for other buttons); a
    // click beside the rows clears the current index.
    QModelIndex ClickedCell(QMouseEvent* event);
    void SyncChecks();
    void EmitZone(int nZone);

    int m_nZones;
    int m_nOpColumn = -1;
    QVector<QRect> m_vecRect;
    QVector<int> m_vecHover;
    QVector<int> m_vecButtons;
    int m_nLastHoverRow = 0;
};
