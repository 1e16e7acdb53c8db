#pragma once
// The preview frame: a frameless, translucent widget of which only the white
// border of its WallCustomGrid shows. The canvas moves and sizes it over the
// wall while a window is placed by coordinates.

#include <QRect>
#include <QWidget>

namespace Ui {
class WallCustomScreen;
}

class WallCustomScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WallCustomScreen(QWidget* parent = nullptr);
    ~WallCustomScreen() override;

    // Brings the frame up at its last geometry, above its siblings.
    void ShowOnTop();
    // The geometry remembered at the last resize (parent coordinates).
    QRect LastGeometry() const { return m_rcLast; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::WallCustomScreen* m_pUi = nullptr;
    QRect m_rcLast;
};
