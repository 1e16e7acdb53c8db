#pragma once
// A section marker: a label that paints a short vertical bar instead of its
// text, put at the start of a heading row.

#include <QLabel>

class CustomLabelBtn : public QLabel
{
    Q_OBJECT
public:
    explicit CustomLabelBtn(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
