#pragma once
// A combo-box-shaped button with a colour swatch. A left press opens a colour
// dialog; the colour chosen there becomes the current colour and is reported
// through colorChanged. The combo box holds no items and its list never opens.

#include <QColor>
#include <QComboBox>
#include <QPointer>

class QColorDialog;
class QLabel;

class CColorCombox : public QComboBox
{
    Q_OBJECT

public:
    explicit CColorCombox(QWidget* parent = nullptr);
    ~CColorCombox() override;

    // A valid colour becomes the current colour, without colorChanged; an
    // invalid one is ignored.
    void SetCurColor(const QColor& color);
    QColor GetColor() const;

    // Resizes the widget to w x h and places the swatch 5 pixels inside it,
    // leaving the arrow area free. x and y are the widget's position in its
    // parent (in its own coordinates for a widget without parent).
    void SetSwatchGeometry(int x, int y, int w, int h);

signals:
    void clicked();
    void colorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void selectNewColor();
    void setColor(QColor newColor);

private:
    void UpdateSwatch();

    QColor m_color;
    // Opens over the window in front, which may take it when it goes.
    QPointer<QColorDialog> m_dialog;
    QLabel* m_swatch;
};
