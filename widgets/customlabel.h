#pragma once
// Picture label: a QLabel with a hidden strip ("AddFaceToLibWdt") holding
// the "Add To Face Lib" button ("PicAddSnapToLibBtn"). Forms that only show
// a text use it through setText.

#include <QLabel>

class QPushButton;
class QWidget;

class CustomLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CustomLabel(QWidget* parent = nullptr);
    ~CustomLabel() override;

    QWidget* AddFaceStrip() const { return m_pStrip; }
    QPushButton* AddFaceButton() const { return m_pBtnAddFace; }

private:
    QWidget* m_pStrip = nullptr;
    QPushButton* m_pBtnAddFace = nullptr;
};
