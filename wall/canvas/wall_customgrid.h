#pragma once
// The frame inside the preview frame: draws a 1-pixel white border along
// its own edges.

#include <QFrame>
#include <QRect>

class WallCustomGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallCustomGrid(QWidget* parent = nullptr);

    // The geometry at the last paint.
    QRect LastGeometry() const { return m_rcLast; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_rcLast;
};
