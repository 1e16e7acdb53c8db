#pragma once
// A picture at a fixed width with a grey frame; a double click (or its
// enlarge button) opens it full screen, where it can be zoomed and dragged
// and Escape or the close button ends the view.

#include <QDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

class QPushButton;
class QGraphicsPixmapItem;

// The label of the picture: reports double clicks and hovering.
class EnlargeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit EnlargeLabel(QWidget* parent = nullptr);
signals:
    void double_clicked();
    void hover_changed(bool bInside);
protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The view of the full-screen picture: wheel zooms, a drag moves it.
class PicView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PicView(QWidget* parent = nullptr);
    void SetPixmap(const QPixmap& pixmap);
    // Fits the picture into the view.
    void FitPicture();
    double Scale() const;
protected:
    void wheelEvent(QWheelEvent* event) override;
private:
    QGraphicsPixmapItem* m_pItem = nullptr;
};

class PictureFullScreen : public QDialog
{
    Q_OBJECT
public:
    explicit PictureFullScreen(const QPixmap& pixmap, QWidget* parent = nullptr);
    PicView* View() const { return m_pView; }
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
private:
    PicView* m_pView = nullptr;
};

class PictureEnlarge : public QWidget
{
    Q_OBJECT
public:
    explicit PictureEnlarge(QWidget* parent = nullptr);
    // Keeps the picture and shows it scaled to width (aspect kept) inside a
    // frame of rgb(210,210,210). A width of 0 or less, or a null picture,
    // shows nothing.
    void SetPixMapFixedWidth(const QPixmap& pixmap, int width);
    void SetEnlargeEnabled(bool bEnabled);
    bool IsEnlargeEnabled() const { return m_bEnlarge; }
    void Clear();
    const QPixmap& Picture() const { return m_pixmap; }
    QLabel* Label() const { return m_pLabel; }
    // The picture as shown: scaled and framed (null when nothing shows).
    static QPixmap Framed(const QPixmap& pixmap, int width);
public slots:
    // Opens the full-screen view (modal) when enlarging is allowed.
    void Enlarge();
signals:
    void sig_full_screen_opened(PictureFullScreen* pView);
private:
    EnlargeLabel* m_pLabel = nullptr;
    QPushButton* m_pBtn = nullptr;
    QPixmap m_pixmap;
    bool m_bEnlarge = true;
};
