#pragma once
// The message label of a video pane: reports mouse moves over it.

#include <QLabel>

class VideoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VideoLabel(QWidget* parent = nullptr);
    ~VideoLabel() override;

signals:
    void mouseMoveSig(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
