#pragma once
// Catches the local files and folders the program hands to the desktop
// (QDesktopServices::openUrl with file URLs) while it lives.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlSink : public QObject
{
    Q_OBJECT
public:
    UrlSink() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlSink() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> m_lstUrls;
public slots:
    void Open(const QUrl& url) { m_lstUrls << url; }
};
