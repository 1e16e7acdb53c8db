#pragma once
// The time slider of a video pane for recorded video: positions are per
// mille of its width; resting the mouse on it for 750 ms asks for a preview
// of that time.

#include <QPoint>
#include <QSlider>

class QTimer;

class CustomSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CustomSlider(Qt::Orientation eOrientation, QWidget* parent = nullptr);
    ~CustomSlider() override;

    enum { HOVER_MS = 750 };

    // Position 0..1000 of x in a width, truncated; 0 for an empty width.
    static int PosOf(int x, int nWidth);

    QTimer* HoverTimer() const { return m_pTimer; }
    int LastPos() const { return m_nPos; }

signals:
    void moveToPos(int nPos);
    void sliderTimeout(QPoint pt, int nPos);
    void mousemove();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTimer* m_pTimer = nullptr;
    QPoint m_oGlobalPt;
    int m_nPos = 0;
};
