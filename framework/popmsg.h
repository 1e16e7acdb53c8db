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

    // What a notice tells: its icon and its button.
    enum class Kind
    {
        Failure = 0,    // failure or alarm
        Info = 1,       // information
        File = 2,       // file written (strPath: its folder, strSelectPath: the path for the file browser)
        Task = 3        // task (lTaskType: the task kind to show)
    };

    PopMsg();
    // Elides each line of strMsg at the right to kMaxTextWidth and stamps the
    // local time.
    explicit PopMsg(Kind eKind, const QString& strMsg, const QString& strPath = QString(), int lTaskType = -1,
                    const QString& strSelectPath = QString());

    int lType = int(Kind::Info);    // the Kind
    QString strMsg;
    QString strTime;       // "hh:mm:ss" at construction
    QString strPath;
    int lTaskType = -1;
    QString strSelectPath;
};

Q_DECLARE_METATYPE(PopMsg)
Q_DECLARE_METATYPE(PopMsg::Kind)
