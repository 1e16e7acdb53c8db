#pragma once
// A window's position and size typed in output pixels of the wall. Keeps the
// values inside the wall and at least the device's minimum window size, and
// reports every change of the typed rectangle (sig_AreaChanged) for the
// canvas's preview frame.

#include "framework/dialogex.h"

#include <QRect>
#include <QRectF>

namespace Ui {
class WallScreenInfo;
}

class WallScreenInfo : public DialogEx
{
    Q_OBJECT
public:
    // Minimum window width and height, the wall's total width and height.
    WallScreenInfo(const int* pMinWidth, const int* pMinHeight, const int* pWallWidth, const int* pWallHeight,
                   QWidget* parent = nullptr);
    ~WallScreenInfo() override;

    // Presets the four fields, each value rounded to the nearest integer.
    void SetRect(const QRectF& oRect);
    // After OK: x, y, width and height from the fields.
    void GetRect(QRectF& oRect);

signals:
    // Every text change: the typed rectangle, (0, 0, 1, 1) while a field is empty.
    void sig_AreaChanged(QRect& oArea);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnTextChanged();

private:
    Ui::WallScreenInfo* m_pUi = nullptr;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
};
