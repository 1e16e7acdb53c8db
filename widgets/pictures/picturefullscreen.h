#pragma once
// The full-screen picture window: a window-modal top-level child that shows
// its picture stretched to the window, never beyond its own pixels. The
// close button shows on hover; Escape (on release) or the button hide it for
// the next use.

#include <QPixmap>
#include <QWidget>

class PicView;
class QPushButton;

class PictureFullScreen : public QWidget
{
    Q_OBJECT
public:
    explicit PictureFullScreen(QWidget* parent = nullptr);
    ~PictureFullScreen() override;
    void SetPixmap(const QPixmap& pixmap);

    PicView* View() const { return m_pView; }
    QPushButton* CloseButton() const { return m_pBtnClose; }
    const QPixmap& Picture() const { return m_pixmap; }
    // The kept picture stretched to a window of this size less 1 pixel each
    // side; a side shorter than that keeps its length.
    static QPixmap Fitted(const QPixmap& pixmap, const QSize& windowSize);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowFitted();

    PicView* m_pView = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QPixmap m_pixmap;
};
