// The main window's live view file ("<user>_screen.ini"): pane records
// written and read back, sequences by their 32-bit id, empty panes, screens
// without a group.

#include "app/frame/frame.h"

#include "svc/servicemanager.h"
#include "tests/demo_service.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Channel id 0 makes the record of an empty pane, as roundTrip uses it.
CViewRes channelRes(CHN_ID lChnId, int nStream)
{
    CViewRes oRes;
    oRes.nResType = VIEWRES_CHANNEL;
    oRes.oChnRes.lChnId = lChnId;
    oRes.oChnRes.nStream = nStream;
    return oRes;
}

CViewRes sequenceRes(qint64 lId)
{
    CViewRes oRes;
    oRes.nResType = VIEWRES_SEQUENCE;
    oRes.nPatrolId = lId;
    return oRes;
}

// Flattens a view into one string, so a single compare covers the layout and the panes, and a
// failure prints both sides. A pane reads as "3:seq 7" or "0:chn <id>/1". Every type other than a
// sequence is printed as a channel, and nKind is left out, so it needs its own check.
QString describe(const CViewBean& oView)
{
    QStringList lst{QStringLiteral("layout %1").arg(oView.nLayout)};
    for (const auto& oPair : oView.mapRes) {
        const CViewRes& r = oPair.second;
        lst << (r.nResType == VIEWRES_SEQUENCE ? QStringLiteral("%1:seq %2").arg(oPair.first).arg(r.nPatrolId)
                                               : QStringLiteral("%1:chn %2/%3")
                                                     .arg(oPair.first)
                                                     .arg(r.oChnRes.lChnId)
                                                     .arg(r.oChnRes.nStream));
    }
    return lst.join(QLatin1Char(' '));
}

} // namespace

// Tests the static read and write functions of Frame at two levels: one screen's group in a given
// QSettings, then the whole file of the logged-in user. The first two tests use separate file
// names in the shared temporary directory, so neither sees the other's keys.
class tst_LiveScreenFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test; when it fails, QtTest skips that test's body.
    void init() { QVERIFY(m_oDir.isValid()); }

    void roundTrip()
    {
        const QString strFile = m_oDir.filePath(QStringLiteral("round.ini"));
        CViewBean oView;
        oView.nLayout = 15;
        oView.mapRes[0] = channelRes(MakeChnId(1, 101), 1);
        oView.mapRes[3] = sequenceRes(7);
        oView.mapRes[5] = channelRes(0, 0);       // empty pane
        oView.mapRes[63] = channelRes(MakeChnId(2, 102), 10);
        {
            // The inner scope destroys the writer, which flushes its values to the file before the
            // next object reads it.
            QSettings oFile(strFile, QSettings::IniFormat);
            Frame::WriteScreenView(oFile, 2, oView);
        }
        QSettings oFile(strFile, QSettings::IniFormat);
        // An empty pane is still written, with type 0, id -1 and stream 10, rather than left out
        // of the group.
        QCOMPARE(oFile.value(QStringLiteral("screen2/live5PlayType")).toInt(), 0);
        QCOMPARE(oFile.value(QStringLiteral("screen2/live5ResId")).toLongLong(), qint64(-1));
        QCOMPARE(oFile.value(QStringLiteral("screen2/live5Stream")).toInt(), 10);
        // Stored play types differ by content: 6 for the sequence in pane 3, 2 for the channel in
        // pane 0. A sequence is written with stream 0.
        QCOMPARE(oFile.value(QStringLiteral("screen2/live3PlayType")).toInt(), 6);
        QCOMPARE(oFile.value(QStringLiteral("screen2/live3Stream")).toInt(), 0);
        QCOMPARE(oFile.value(QStringLiteral("screen2/live0PlayType")).toInt(), 2);
        CViewBean oRead;
        oRead.mapRes[9] = channelRes(5, 0);       // emptied by the read
        Frame::ReadScreenView(oFile, 2, oRead);
        // Pane 5 was in the file but is dropped as empty, and pane 9 from before the read is gone.
        // Pane 63 keeps its stream 10.
        QCOMPARE(describe(oRead), QStringLiteral("layout 15 0:chn %1/1 3:seq 7 63:chn %2/10")
                                      .arg(MakeChnId(1, 101))
                                      .arg(MakeChnId(2, 102)));
    }

    void sequenceIdIsLow32Bits()
    {
        const QString strFile = m_oDir.filePath(QStringLiteral("seq.ini"));
        {
            QSettings oFile(strFile, QSettings::IniFormat);
            oFile.setValue(QStringLiteral("screen0/live3PlayType"), 6);
            // 2^32 + 2 is 4294967298; its low 32 bits are 2, the id expected below.
            oFile.setValue(QStringLiteral("screen0/live3ResId"), (qint64(1) << 32) + 2);
            // A play type other than the known ones drops the pane, even though its id 77 looks
            // usable.
            oFile.setValue(QStringLiteral("screen0/live4PlayType"), 9);
            oFile.setValue(QStringLiteral("screen0/live4ResId"), 77);
            oFile.setValue(QStringLiteral("screen0/layout"), 4);
        }
        QSettings oFile(strFile, QSettings::IniFormat);
        CViewBean oRead;
        Frame::ReadScreenView(oFile, 0, oRead);
        QCOMPARE(describe(oRead), QStringLiteral("layout 4 3:seq 2"));
        // A screen without a group keeps the layout read before, no panes.
        Frame::ReadScreenView(oFile, 2, oRead);
        // Pane 3 from the first read is cleared while layout 4 stays, so the caller's view is both
        // input and output.
        QCOMPARE(describe(oRead), QStringLiteral("layout 4"));
    }

    // The whole file of the logged-in user: all four screens always get a
    // view, a screen without a group keeps the layout read before it.
    void fileForAllScreens()
    {
        demo_service::Fixture oService;
        QCOMPARE(oService.Start(), 0);
        // The login has to come first, because the file name is built from the user's name.
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // Clears what an earlier run may have left, so the first read finds no file.
        QFile::remove(Frame::ScreenFilePath());
        std::map<int, CViewBean> mapViews;
        Frame::ReadScreenFile(mapViews);
        QCOMPARE(int(mapViews.size()), 4);
        for (int nScreen : {0, 2, 3, 4}) {
            // Checked before operator[] is used, since that would insert a missing screen and hide
            // the fault.
            QVERIFY(mapViews.count(nScreen));
            QVERIFY(mapViews[nScreen].mapRes.empty());
            QCOMPARE(mapViews[nScreen].nKind, int(VIEW_KIND_CUSTOM));
        }

        CViewBean oMain;
        oMain.nLayout = 3;
        oMain.mapRes[1] = channelRes(MakeChnId(1, 101), 0);
        CViewBean oThird;
        oThird.nLayout = 8;
        oThird.mapRes[0] = sequenceRes(1);
        Frame::WriteScreenFile({{0, oMain}, {3, oThird}});
        // Emptied so that the views compared below can come only from the file.
        mapViews.clear();
        Frame::ReadScreenFile(mapViews);
        QCOMPARE(describe(mapViews[0]), QStringLiteral("layout 3 1:chn %1/0").arg(MakeChnId(1, 101)));
        // Screen 2 has no group: screen 0's layout, no panes.
        QCOMPARE(describe(mapViews[2]), QStringLiteral("layout 3"));
        QCOMPARE(describe(mapViews[3]), QStringLiteral("layout 8 0:seq 1"));
        // The layout carries over from the screen read just before: screen 4 takes 8 from screen
        // 3, not 3 from screen 0.
        QCOMPARE(describe(mapViews[4]), QStringLiteral("layout 8"));
        QVERIFY(Frame::ScreenFilePath().endsWith(QStringLiteral("/admin_screen.ini")));
        oService.Stop();
    }

private:
    QTemporaryDir m_oDir;
};

QTEST_MAIN(tst_LiveScreenFile)
#include "tst_live_screenfile.moc"
