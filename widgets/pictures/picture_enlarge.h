#pragma once
// A record's picture in a detail dialog or a table cell. While the pointer is
// over it an enlarge button shows at its bottom-right corner; the button or a
// double click shows the kept (unscaled) picture full screen.

#include "enlargelabel.h"
#include "picturefullscreen.h"
#include "picview.h"

#include <QPixmap>
#include <QWidget>

class QPushButton;

class PictureEnlarge : public QWidget
{
    Q_OBJECT
public:
    explicit PictureEnlarge(QWidget* parent = nullptr);
    ~PictureEnlarge() override;

    void SetPixmap(const QPixmap& pixmap);
    void SetPixmapWithBorder(const QPixmap& shown, const QPixmap& full);
    void SetPixMapFixedWidth(const QPixmap& pixmap, int width);
    void SetPixMapFixedHeight(const QPixmap& pixmap, int height);
    void SetPixmapScaled(const QPixmap& pixmap);
    void SetBackgroundColor(const QColor& color);
    // Empties the label; the kept picture stays for enlarging.
    void Clear();
    void SetEnlargeBtnToolTip(const QString& strTip);
    void SetEnlargeEnabled(bool bEnabled);
    bool IsEnlargeEnabled() const { return m_bEnlarge; }

    const QPixmap& Picture() const { return m_pixmap; }
    EnlargeLabel* Label() const { return m_pLabel; }
    QPushButton* EnlargeButton() const { return m_pBtnEnlarge; }
    PictureFullScreen* FullScreen() const { return m_pFullScreen; }

    // Scaled to the width (height by integer proportion) and framed; null
    // for a zero or negative size.
    static QPixmap Framed(const QPixmap& pixmap, int width);
    static QPixmap FramedToHeight(const QPixmap& pixmap, int height);
    // The grey 2-pixel frame drawn on a copy.
    static QPixmap WithFrame(const QPixmap& pixmap);

public slots:
    void OnFullScreen();

signals:
    void sig_full_screen_opened(PictureFullScreen* pView);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FollowEnlargeFlag();
    void LogStored();

    EnlargeLabel* m_pLabel = nullptr;
    QPushButton* m_pBtnEnlarge = nullptr;
    QPixmap m_pixmap;
    PictureFullScreen* m_pFullScreen = nullptr;
    bool m_bEnlarge = true;
};
