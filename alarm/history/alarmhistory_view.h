#pragma once
// The table view of the history alarm results: the pointing hand over a
// row's picture icon, a press on the icon asks for the alarm's pictures, a
// press elsewhere in a row tells which row it was.

#include "framework/tableviewex.h"

#include <QList>
#include <QRect>

class AlarmRecordHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    enum
    {
        kIconRects = 200,
        kIconSize = 16
    };

    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr);

    // Forgets every stored icon cell and keeps this one for the row.
    void SetIconRect(const QModelIndex& index, const QRect& rc);
    void ClearIconRects();
    int HoverIconRow() const { return m_nHoverIconRow; }
    // Whether the point lies inside the row's icon (the first 16 pixels of
    // its stored cell, strictly).
    bool InIcon(int nRow, const QPoint& pt) const;

signals:
    void getAlarmInfoSignal(int nRow);
    void pressAlarmInfo(int nRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_nHoverIconRow = -1;
    QList<QRect> m_listIconRects;
};
