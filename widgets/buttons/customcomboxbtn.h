#pragma once
// A flat button of three parts side by side: a left image, a text and a right
// image (usually a drop-down arrow). Emits clicked() as soon as a mouse
// button is pressed on it.

#include <QWidget>

namespace Ui {
class CustomComboxBtn;
}

class CustomComboxBtn : public QWidget
{
    Q_OBJECT

public:
    explicit CustomComboxBtn(QWidget* parent = nullptr);
    ~CustomComboxBtn() override;

    // An empty path hides the image; any other path sets it as the part's
    // border image (it does not show a hidden part again).
    void SetLeftImage(const QString& path);
    void SetRightImage(const QString& path);
    void setText(const QString& text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::CustomComboxBtn* ui;
};
