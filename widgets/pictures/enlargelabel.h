#pragma once
// The picture label of PictureEnlarge: a white 1-pixel border, and a double
// click that can be switched off.

#include <QLabel>

class EnlargeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit EnlargeLabel(QWidget* parent = nullptr);
    void SetDoubleClickEnabled(bool bEnabled) { m_bDoubleClick = bEnabled; }
    bool IsDoubleClickEnabled() const { return m_bDoubleClick; }
signals:
    void double_clicked();
protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
private:
    bool m_bDoubleClick = true;
};
