#pragma once
// The table view of the latest alarms: mouse tracking, the pointing hand
// over a row's preview area, and the notice that it was hidden.

#include "framework/tableviewex.h"

#include <QRect>
#include <QVector>

class AlarmRecordViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

    // Forgets every row's preview area and keeps this one for the row
    // (rows below 300 only).
    void SetPreviewRect(const QModelIndex& index, const QRect& rc);
    int PreviewRow() const { return m_nPreviewRow; }

signals:
    void getAlarmInfoSignal(int nRow);
    void pressAlarmInfo(int nRow);
    void hideViewSig();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVector<QRect> m_listPreviewRect;
    int m_nPreviewRow = -1;
};
