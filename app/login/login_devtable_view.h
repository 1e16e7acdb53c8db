#pragma once
// Table view of a direct-login device list. It turns the mouse into marks on
// its LoginDevModelEx and into signals for the list: a single click
// (handled 200 ms after the press unless a double click comes first), a
// left double click, and a click on a row's edit or delete icon. Pointing
// at an operation icon shows the pointing hand. No signal is emitted for the
// device the client is logged in to.
//
// The per-row state (operation cell and hover state) grows with the rows.

#include "framework/tableviewex.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class QTimer;
class LoginDevModelEx;

class LoginDevViewEx : public TableViewEx
{
    Q_OBJECT
public:
    enum
    {
        kClickDelayMs = 200,
        kIconSize = 24,
        kDeleteOffset = 32
    };
    enum HoverState
    {
        HoverNone = 0,
        HoverEdit = 1,
        HoverDelete = 2
    };

    explicit LoginDevViewEx(QWidget* parent = nullptr);
    ~LoginDevViewEx() override;

    // The Operation cell of a row as last painted (called by the delegate).
    void SetOperationRect(const QModelIndex& index, const QRect& rect);
    QRect OperationRect(int nRow) const;
    // which 0: the edit icon, 5: the delete icon; other values: empty.
    QString GetOperationIcon(int nRow, int nWhich) const;
    int HoverStateOf(int nRow) const;
    int HoverRow() const { return m_nHoverRow; }
    void ResetHover();
    QTimer* ClickTimer() const { return m_pClickTimer; }

signals:
    void sigDevEdit();
    void sigDelDlg();
    void sigClick();
    void sigDoubleClick();

public slots:
    void mouseClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    LoginDevModelEx* DevModel() const;
    // Unmarks every row, then marks the selected rows that are not hidden.
    void MarkSelectedRows();
    // Whether a click on the row reaches the list: not for the current
    // device while logged in.
    bool ReportsRow(int nRow) const;
    void SetHoverState(int nRow, int nState);

    QVector<QRect> m_rcOperation;
    QVector<int> m_nHoverState;
    int m_nHoverRow = 0;
    QTimer* m_pClickTimer = nullptr;
    QPoint m_ptClick;
};
