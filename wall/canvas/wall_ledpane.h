#pragma once
// The picture of one virtual LED on the wall canvas: a movable, resizable
// rectangle that shows the LED's text or clock in its font, size, spacing,
// colours, alignment and transparency, scaled from output pixels to the
// canvas. A title strip offers edit, enable/disable and close while the mouse
// is over it, or shows the output-pixel coordinates on request. Every action
// is a signal; the pane changes only when the canvas calls it. A clock LED's
// text follows the service library's clock, refreshed every second.
//
// The clock texts are also functions without an object, for the editor, the
// LED list and the canvas's automatic layout.

#include "svc/wall/beans_wall.h"
#include "wall_panebase.h"

#include <QColor>
#include <QDateTime>
#include <QString>

class QLabel;
class QTimer;
class WallPaneLedStatus;

class WallLedPane : public WallPaneBase
{
    Q_OBJECT
public:
    WallLedPane(const qint64* pMaxX, const qint64* pMaxY, QWidget* parent);
    ~WallLedPane() override;

    void SetContent(CVideoWallLEDBean oBean);
    void SetBackground(CVideoWallLEDBean oBean);
    void SetTextAlign(CVideoWallLEDBean oBean);
    void SetLedEnabled(bool bEnabled);
    void SetLedId(COMMON_ID lId) { m_lLedId = lId; }
    COMMON_ID GetLedId() const { return m_lLedId; }
    bool IsLedEnabled() const { return m_bEnabled; }
    // The applying font settings scroll.
    bool IsScrolling() const { return m_oFont.nScrollMode != 0; }
    // GeometryUpdate from the stored area, then the font step again.
    void UpdateLayout();

    QLabel* Label() const { return m_pLabel; }
    WallPaneLedStatus* Status() const { return m_pStatus; }
    bool IsClockRunning() const;

    // ---- clock texts (the service library's clock, local time) ----
    static QString DateText(const CWallDigitalClockStyle& oStyle);
    static QString TimeText(const CWallDigitalClockStyle& oStyle);
    static QString WeekdayText(int nDay);
    static QString MonthName(int nMonth);
    // Date, weekday and time of a clock LED joined by " " (single row) or
    // "\r"; empty parts left out.
    static QString ClockText(const CWallDigitalClockStyle& oStyle);
    // The present moment of the service library's clock, local time.
    static QDateTime Now();
    // White with alpha 255 - percent x 255 / 100.
    static QColor TransparentWhite(int nPercent);

signals:
    void led_moved(COMMON_ID lLedId, QRect& oArea);
    void led_closed(COMMON_ID lLedId);
    void led_edited(COMMON_ID lLedId);
    void led_enabled(COMMON_ID lLedId, bool bEnable);
    void cal_RealPointSize(qint32 nSize, double& dSize);

public slots:
    void OnLedMoved(QRect& oArea);
    void OnClose();
    void OnEdit();
    void OnDisable();
    void OnShowCoord(bool bShow);
    // Next second of a clock LED: its text anew.
    void OnClockTick();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyFont();
    void RefreshStatus();
    void ApplyText();

    QLabel* m_pLabel = nullptr;
    WallPaneLedStatus* m_pStatus = nullptr;
    QTimer* m_pClockTimer = nullptr;
    COMMON_ID m_lLedId = -1;
    bool m_bEnabled = true;
    bool m_bShowCoord = false;
    bool m_bHovered = false;
    CVideoWallFontInfo m_oFont;
    CVideoWallLEDBean m_oRecord;    // the content last set
    QString m_strBaseStyle;
};
