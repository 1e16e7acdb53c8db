#pragma once
// One notice for the notice window, copied by value.

#include <QMetaType>
#include <QString>

struct PopMsg
{
    enum
    {
        kMaxTextWidth = 720 // pixels, in the application's font
    };

    PopMsg();
    // Elides each line of strMsg at the right to kMaxTextWidth and stamps the
    // local time.
    // lType: 0 failure or alarm, 1 information, 2 file written (strPath: its
    // folder, strSelectPath: the path for the file browser), 3 task
    // (lTaskType: the task kind to show).
    explicit PopMsg(int lType, const QString& strMsg, const QString& strPath = QString(), int lTaskType = -1,
                    const QString& strSelectPath = QString());

    int lType = 1;
    QString strMsg;
    QString strTime;       // "hh:mm:ss" at construction
    QString strPath;
    int lTaskType = -1;
    QString strSelectPath;
};

Q_DECLARE_METATYPE(PopMsg)
