// The control panel's "Background Image" list: rows from the list handed
// in, each row's buttons acting on their own row (delete after a question),
// the enable toggle (the picture shown so far switched off first), preview
// and double click; and the panel forwarding the list's actions to the
// canvas.

#include "wall/page/wall_ctrlmap.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/canvas/wall_scene.h"

#include "svc/servicemanager.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// The thumbnail is JPEG data written through the buffer straight into the record's byte array.
// With bThumb false the array stays empty, which is the case previewPlaceholder() needs.
CVideoWallBaseMapStatus Rec(qint64 lId, const QString& strName, int nEnable, bool bThumb = true)
{
    CVideoWallBaseMapStatus rec;
    rec.lId = lId;
    rec.strName = strName;
    rec.nEnable = nEnable;
    if (bThumb) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QBuffer buf(&rec.oThumbData);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "JPG");
    }
    return rec;
}

// The ids carried by the signal's first argument, in order.
QList<qint64> Ids(const QSignalSpy& spy)
{
    QList<qint64> lst;
    for (const QList<QVariant>& args : spy)
        lst << args.at(0).toLongLong();
    return lst;
}

} // namespace

class tst_WallCtrlMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { wall_test::RegisterCanvasMetaTypes(); }
    // The question handler in deleteActsOnOwnRowAfterQuestion() captures locals by reference, so
    // it has to be dropped before the next data row runs.
    void cleanup() { WallScene::SetQuestionHandler({}); }

    void rowsFromList();
    void deleteActsOnOwnRowAfterQuestion_data();
    void deleteActsOnOwnRowAfterQuestion();
    void enableToggle_data();
    void enableToggle();
    void editAndDoubleClick();
    void previewPlaceholder();
    void panelForwardsToCanvas();
};

void tst_WallCtrlMap::rowsFromList()
{
    WallCtrlMap tab;
    // Row 0 is off and row 1 on, so their toggles read "Enable" and "Disable". The button order
    // here is 0 toggle, 1 edit, 2 delete, which differs from the LED page.
    tab.SetBaseMapList({Rec(5, QStringLiteral("Hall\rNorth"), 0), Rec(9, QStringLiteral("Gate"), 1)});
    QTableWidget* pTable = tab.Table();
    QCOMPARE(pTable->rowCount(), 2);
    QCOMPARE(pTable->item(0, 0)->text(), QStringLiteral("Hall\nNorth"));
    QCOMPARE(pTable->item(0, 0)->toolTip(), QStringLiteral("Hall\nNorth"));
    QCOMPARE(pTable->item(1, 0)->data(Qt::UserRole).toLongLong(), qint64(9));
    QCOMPARE(tab.RowButton(0, 0)->toolTip(), QStringLiteral("Enable"));
    QCOMPARE(tab.RowButton(1, 0)->toolTip(), QStringLiteral("Disable"));
    QCOMPARE(tab.RowButton(1, 1)->objectName(), QStringLiteral("ScenebtnEdit"));
    QCOMPARE(tab.RowButton(1, 2)->objectName(), QStringLiteral("ScenebtnDel"));
    // Filling the list selects nothing, and -1 stands for no selection.
    QCOMPARE(tab.GetSelectedId(), qint64(-1));
    // An empty list must clear the preview as well as the rows, or a picture no longer listed
    // would stay on show.
    tab.SetBaseMapList({});
    QCOMPARE(pTable->rowCount(), 0);
    QVERIFY(tab.Preview()->pixmap(Qt::ReturnByValue).isNull());
}

// The answer 1 means yes and lets the delete signal out with the row's id; 0 means no, and the spy
// must stay empty.
void tst_WallCtrlMap::deleteActsOnOwnRowAfterQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<qint64>>("deleted");
    QTest::newRow("yes") << 1 << QList<qint64>{7};
    QTest::newRow("no") << 0 << QList<qint64>();
}

void tst_WallCtrlMap::deleteActsOnOwnRowAfterQuestion()
{
    QFETCH(int, answer);
    QFETCH(QList<qint64>, deleted);
    WallCtrlMap tab;
    tab.SetBaseMapList({Rec(3, QStringLiteral("A"), 0), Rec(7, QStringLiteral("B"), 0), Rec(11, QStringLiteral("C"), 0)});
    QStringList lstAsked;
    WallScene::SetQuestionHandler([&](const QString& strText) {
        lstAsked << strText;
        return answer;
    });
    QSignalSpy spy(&tab, &WallCtrlMap::sig_DeleteBaseMap);
    // Another row is selected; the pressed button's row is the one meant.
    tab.Table()->selectRow(2);
    tab.RowButton(1, 2)->click();
    QCOMPARE(lstAsked, QStringList{QStringLiteral("Delete the background image \"B\"?")});
    QCOMPARE(Ids(spy), deleted);
    // Pressing the button moves the selection to its row, and this holds for both answers, so a
    // refused delete leaves row 1 selected.
    QCOMPARE(tab.GetSelectedId(), qint64(7));
}

// The order of the strings counts. With id 11 shown and row 0 pressed, "11:0" must come before
// "3:1", so that two pictures are never asked to be on at once.
void tst_WallCtrlMap::enableToggle_data()
{
    QTest::addColumn<int>("enabledRow");     // -1 none
    QTest::addColumn<int>("pressedRow");
    QTest::addColumn<QStringList>("emitted"); // "id:flag"
    QTest::newRow("disable the shown one") << 1 << 1 << QStringList{"7:0"};
    QTest::newRow("enable with none shown") << -1 << 1 << QStringList{"7:1"};
    QTest::newRow("enable while another shown") << 2 << 0 << QStringList{"11:0", "3:1"};
}

void tst_WallCtrlMap::enableToggle()
{
    QFETCH(int, enabledRow);
    QFETCH(int, pressedRow);
    QFETCH(QStringList, emitted);
    WallCtrlMap tab;
    // The comparisons turn into nEnable 1 or 0. With enabledRow -1 none of them holds, so all
    // three pictures start switched off.
    tab.SetBaseMapList({Rec(3, QStringLiteral("A"), enabledRow == 0), Rec(7, QStringLiteral("B"), enabledRow == 1),
                        Rec(11, QStringLiteral("C"), enabledRow == 2)});
    QSignalSpy spy(&tab, &WallCtrlMap::sig_EnableBaseMap);
    tab.RowButton(pressedRow, 0)->click();
    QStringList lst;
    for (const QList<QVariant>& args : spy)
        lst << QStringLiteral("%1:%2").arg(args.at(0).toLongLong()).arg(args.at(1).toBool() ? 1 : 0);
    QCOMPARE(lst, emitted);
    // The press also puts the row's thumbnail into the preview, whichever way the toggle went.
    QVERIFY(!tab.Preview()->pixmap(Qt::ReturnByValue).isNull());
}

void tst_WallCtrlMap::editAndDoubleClick()
{
    WallCtrlMap tab;
    tab.SetBaseMapList({Rec(3, QStringLiteral("A"), 0), Rec(7, QStringLiteral("B"), 0)});
    QSignalSpy spyEdit(&tab, &WallCtrlMap::sig_EditBaseMap);
    QSignalSpy spyName(&tab, &WallCtrlMap::sig_ChangBaseMapName);
    tab.RowButton(0, 1)->click();
    QCOMPARE(spyEdit.count(), 1);
    QCOMPARE(spyEdit.at(0).at(0).value<CVideoWallBaseMapStatus>().lId, qint64(3));
    // The table's signal is emitted by hand instead of sending mouse events. Row 5 does not exist
    // in a list of two, so the second emit must be ignored and the count stays at 1.
    emit tab.Table()->cellDoubleClicked(1, 0);
    emit tab.Table()->cellDoubleClicked(5, 0);
    QCOMPARE(spyName.count(), 1);
    QCOMPARE(spyName.at(0).at(0).value<CVideoWallBaseMapStatus>().strName, QStringLiteral("B"));
}

void tst_WallCtrlMap::previewPlaceholder()
{
    WallCtrlMap tab;
    // This record has no thumbnail data, so the preview has to fall back to a pixmap of its own,
    // 174 by 120, instead of staying empty.
    tab.SetBaseMapList({Rec(3, QStringLiteral("A"), 0, false)});
    emit tab.Table()->cellClicked(0, 0);
    const QPixmap pix = tab.Preview()->pixmap(Qt::ReturnByValue);
    QCOMPARE(pix.size(), QSize(174, 120));
}

// The panel's page lists the canvas's pictures and its delete and enable
// reach the service through the canvas.
void tst_WallCtrlMap::panelForwardsToCanvas()
{
    wall_test::DemoService oDemo;
    QCOMPARE(oDemo.Start(), 0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallBaseMapStatus rec;
    rec.strName = QStringLiteral("Hall");
    rec.rcArea = QRectF(0, 0, 30240, 30240);
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QBuffer buf(&rec.oImageData);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    // The picture is stored before the canvas exists, so that loading the scene picks it up and
    // the page finds it when it is made.
    QCOMPARE(pSvc->VideoWallAddBaseMap(wall_test::kRoamingWall, rec), 0);
    {
        // The canvas and the panel live in this block so that they are gone before the service
        // stops.
        auto pCanvas = wall_test::MakeCanvas(wall_test::kRoamingWall);
        pCanvas->LoadCurScene();
        WallCtrlPanel panel;
        panel.SetWallScene(pCanvas.get());
        auto* pPage = qobject_cast<WallCtrlMap*>(panel.GetPage(2));
        QVERIFY(pPage);
        QCOMPARE(pPage->Table()->rowCount(), 1);
        pPage->RowButton(0, 0)->click();
        QList<CVideoWallBaseMapStatus> list;
        // There is no wait between the press and this read: the change has to be in the service by
        // the time click() returns.
        QCOMPARE(pSvc->VideoWallGetBaseMapList(wall_test::kRoamingWall, list), 0);
        // value(0) gives a default record for an empty list, so a lost picture does not lead to
        // reading past the end.
        QCOMPARE(list.value(0).nEnable, 1);
        // Answers yes without showing a box; the delete below asks first.
        WallScene::SetQuestionHandler([](const QString&) { return 1; });
        pPage->RowButton(0, 2)->click();
        QCOMPARE(pSvc->VideoWallGetBaseMapList(wall_test::kRoamingWall, list), 0);
        QVERIFY(list.isEmpty());
    }
    oDemo.Stop();
}

QTEST_MAIN(tst_WallCtrlMap)
#include "tst_wall_ctrlmap.moc"
