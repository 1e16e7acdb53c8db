#pragma once
// Helpers for the picture-button tests: solid-colour pictures in a temporary
// folder and a way to tell which picture a button shows.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QString>

namespace btn_test {

constexpr int kPictureSize = 24;

// Writes a w x h picture of one colour; answers its path.
inline QString WriteColourFile(const QDir& dir, const QString& strName, const QColor& colour, int w = kPictureSize,
                               int h = kPictureSize)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    const QString strPath = dir.filePath(strName + QStringLiteral(".png"));
    return img.save(strPath) ? strPath : QString();
}

// The picture the button shows: "none" without icon, else the colour name
// of its centre pixel.
inline QString ShownColour(const QAbstractButton& btn)
{
    if (btn.icon().isNull())
        return QStringLiteral("none");
    const QImage img = btn.icon().pixmap(kPictureSize, kPictureSize).toImage();
    if (img.isNull())
        return QStringLiteral("none");
    return img.pixelColor(img.width() / 2, img.height() / 2).name();
}

// The image the button shows, and the image a picture file gives when
// registered for the button's picture size.
inline QImage ShownImage(const QAbstractButton& btn)
{
    return btn.icon().pixmap(kPictureSize, kPictureSize).toImage().convertToFormat(QImage::Format_ARGB32);
}
inline QImage PictureImage(const QString& strPath, QIcon::Mode mode)
{
    QIcon icon;
    icon.addFile(strPath, QSize(kPictureSize, kPictureSize), mode, QIcon::Off);
    return icon.pixmap(kPictureSize, kPictureSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline void SendEnter(QWidget* pWidget)
{
    QEvent ev(QEvent::Enter);
    QApplication::sendEvent(pWidget, &ev);
}
inline void SendLeave(QWidget* pWidget)
{
    QEvent ev(QEvent::Leave);
    QApplication::sendEvent(pWidget, &ev);
}

} // namespace btn_test
