#pragma once
// Copies a chosen project archive to "project.zip" in the project folder on
// its own thread (the caller moves it there). The copy goes to a temporary
// file in that folder, renamed over "project.zip" only when whole: a failed
// copy leaves the old archive. Choosing "project.zip" itself copies nothing.

#include <QObject>
#include <QString>

class CopyFileThread : public QObject
{
    Q_OBJECT
public:
    explicit CopyFileThread(QObject* parent = nullptr);

    // Runs on the calling thread.
    static bool CopyInto(const QString& strSource, const QString& strProjectDir, QString* pError);

public slots:
    void slotCopy(const QString& strSource, const QString& strProjectDir);

signals:
    void sigCopyFinished(bool bOk, const QString& strError);
};
