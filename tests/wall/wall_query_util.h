#pragma once
// Shared by the wall tests that start a wall playback from the record query.

#include "video/timeline/playbacktimelineform.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "wall/canvas/wall_queryrecord.h"

#include <QDate>
#include <QDateTime>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace wall_test {

// Searches the channel's days back from yesterday until the timeline shows
// device recordings; picks a start a minute into the first one and presses
// OK. False when no day of the last ten has any or OK did not pass.
inline bool ChooseStartAndAccept(WallQueryRecord& oDlg)
{
    // The answer of the day asked for (an earlier search may still answer).
    bool bAnswered = false;
    QDate oAsked;
    const QMetaObject::Connection oConnection = QObject::connect(
        oDlg.GetPreview()->GetPlaybackMgr(),
        QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), &oDlg,
        [&](QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>*, int) { bAnswered = bAnswered || oDate == oAsked; });
    struct Disconnect
    {
        QMetaObject::Connection c;
        ~Disconnect() { QObject::disconnect(c); }
    } oGuard{oConnection};
    for (int nBack = 1; nBack <= 10; ++nBack) {
        bAnswered = false;
        oAsked = QDate::currentDate().addDays(-nBack);
        oDlg.OnDateChanged(oAsked);
        if (!QTest::qWaitFor([&bAnswered] { return bAnswered; }, 5000))
            return false;
        const RECORD_LIST lstDevice = oDlg.GetTimeline()->GetRecordMap().value(RECORD_SRC_DEVICE);
        if (lstDevice.empty())
            continue;
        const QDateTime oStart = QDateTime::fromSecsSinceEpoch(lstDevice.front().nStartTime + 60);
        oDlg.findChild<QTimeEdit*>(QStringLiteral("NoPopupDateTimeEdit"))->setTime(oStart.time());
        QWidget* pBar = oDlg.findChild<QWidget*>(QStringLiteral("PanelBackgroud8"));
        pBar->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return oDlg.result() == 1;
    }
    return false;
}

} // namespace wall_test
