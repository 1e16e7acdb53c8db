#pragma once
// The eagle-eye thumbnail: the whole map picture scaled into a 280 x 210
// box, centred, with a hatched rectangle for the part in view. Dragging the
// rectangle reports its new place (moveMapSig); the map view moves it back
// through drawRectSlot when the map is zoomed or panned. The picture is
// handed over in memory (SetPixmap).

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class MapPrevWdt : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kBoxWidth = 280,
        kBoxHeight = 210
    };

    explicit MapPrevWdt(QWidget* parent = nullptr);
    ~MapPrevWdt() override;

    // Size of the scaled picture inside the box; no repaint.
    void SetPicSize(double dWidth, double dHeight);
    // The thumbnail picture; a null pixmap paints no picture.
    void SetPixmap(const QPixmap& pix);
    const QPixmap& GetPixmap() const { return m_pixThumb; }

    double RectX() const { return m_dRectX; }
    double RectY() const { return m_dRectY; }
    double RectW() const { return m_dRectW; }
    double RectH() const { return m_dRectH; }
    // The hatched part of the rectangle: cut at the picture's right and
    // bottom edges.
    QRectF FillRect() const;

public slots:
    void drawRectSlot(double x, double y, double w, double h);

signals:
    void moveMapSig(double x, double y, double w, double h);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double PicLeft() const { return (kBoxWidth - m_dPicW) / 2; }
    double PicTop() const { return (kBoxHeight - m_dPicH) / 2; }

    double m_dRectX = 0;
    double m_dRectY = 0;
    double m_dRectW = 0;
    double m_dRectH = 0;
    QPoint m_ptLast;
    double m_dPicW = 0;
    double m_dPicH = 0;
    QPixmap m_pixThumb;
};
