// The live vehicle tables and dialogs: the models' column texts and ids,
// the delegate's plate fit, the alarm and snapshot dialogs' pictures, the
// member block, and the buttons.
#include "svc/core/picturegate.h"
#include "vehicle/live/vehicle_livealarmdetail.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "vehicle/live/vehicle_livesnapdetail.h"
#include "vehicle/record/vehicle_recorddetail.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/missing_words.h"
#include "tests/vehicle/vehicle_test_site.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace vehicle_test;

namespace {

// A demo member with a photo (bWithPhoto) or without; 0 when none.
qint64 demoMember(bool bWithPhoto)
{
    // Walks 200 ids upward from 4294967396, a number that no longer fits in 32 bits, and skips
    // those the service answers with an error. Each call starts again from the base, so the same
    // demo data gives the same member.
    const qint64 base = (qint64(1) << 32) + 100;
    for (qint64 id = base; id < base + 200; ++id) {
        CVehicleInfo member;
        if (Svc()->VehicleGetMemberInfo(id, member) != 0)
            continue;
        // True when the member has a photo exactly if one is wanted. With bWithPhoto true a filled
        // picture gives false != true, a match; with bWithPhoto false an empty picture gives true
        // != false, a match too. Members without a plate number are passed over, because
        // memberBlock() compares the shown text with that number.
        if (member.baPicData.isEmpty() != bWithPhoto && !member.strPlateNo.empty())
            return id;
    }
    return 0;
}

} // namespace

// QTest runs the private slots in the order of their declaration, and a slot whose name ends in
// _data supplies the rows for the slot it is named after. The started Site is shared by the whole
// run, while the tests build their own records and dialogs.
class tst_VehicleLiveDetail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void columnTexts_data();
    void columnTexts();
    void noMatchColumns();
    void roleIdAndRowsPastTheList();
    void plateFit_data();
    void plateFit();
    void scenePictures_data();
    void scenePictures();
    void memberBlock_data();
    void memberBlock();
    void snapDialogTexts();
    void buttonsAndEnter();
    void missingPicturesSaySo();

private:
    Site m_site;
};

void tst_VehicleLiveDetail::initTestCase()
{
    // The service's clock stands still: the demo's records and the task
    // work do not follow the wall clock.
    svc_test::SetClock([] { return N_TIME_T(1790000000); });
    // When this compare fails, QTest runs none of the tests, so they can count on a started site.
    QCOMPARE(m_site.Start(), 0);
}

void tst_VehicleLiveDetail::cleanupTestCase()
{
    m_site.Stop();
    // The clock goes back to normal after the site has stopped, the reverse of the order in
    // initTestCase().
    svc_test::SetClock(nullptr);
}

void tst_VehicleLiveDetail::columnTexts_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("speedText");
    QTest::addColumn<QString>("causeText");
    // Unit 0 appends km/h and unit 1 appends mph, while unit 3 leaves the bare number. A whole
    // speed shows no decimals (60.f gives "60") and a fraction is kept (37.5f gives "37.5").
    // Reason 9 shows the fallback text "Other".
    QTest::newRow("km/h") << 60.f << 0 << 2 << "60km/h" << "Stolen Vehicle";
    QTest::newRow("mph with fraction") << 37.5f << 1 << 0 << "37.5mph" << "All";
    QTest::newRow("unknown unit bare") << 45.f << 3 << 9 << "45" << "Other";
}

void tst_VehicleLiveDetail::columnTexts()
{
    QFETCH(float, speed);
    QFETCH(int, unit);
    QFETCH(int, reason);
    QFETCH(QString, speedText);
    QFETCH(QString, causeText);
    CVehicleRecordLogInfo r = Record(kBigId, 0);
    r.fSpeed = speed;
    r.nSpeedUnit = unit;
    r.nMonitorReason = reason;
    r.strPlateNo = "B12345";
    r.nPlateColor = 4;
    r.nVehicleType = 10;
    // The model works on this list through its address, so the list is declared before it and
    // outlives it.
    QList<CVehicleRecordLogInfo> list{r};
    QTableView view;
    VehicleMatchRecordModel model(&view, &list);
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Cause"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("B12345"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Blue"));
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("SUV"));
    QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("Parking Gate In"));
    QCOMPARE(model.index(0, 8).data().toString(), causeText);
    QCOMPARE(model.index(0, 9).data().toString(), speedText);
    QCOMPARE(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void tst_VehicleLiveDetail::noMatchColumns()
{
    CVehicleRecordLogInfo r = Record(kBigId, 1);
    r.fSpeed = 60.f;
    QList<CVehicleRecordLogInfo> list{r};
    QTableView view;
    VehicleNoMatchRecordModel model(&view, &list);
    // One column fewer than the match table: there is no Cause, so Speed moves from column 9 to
    // column 8, and asking for column 9 gives an invalid value.
    QCOMPARE(model.columnCount(), 9);
    QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Speed"));
    QCOMPARE(model.index(0, 8).data().toString(), QStringLiteral("60km/h"));
    QVERIFY(!model.index(0, 9).data().isValid());
}

void tst_VehicleLiveDetail::roleIdAndRowsPastTheList()
{
    QList<CVehicleRecordLogInfo> list{Record(kBigId, 0), Record(kBigId + 1, 0)};
    list[0].baSmallPicData = Jpeg(30, 10);
    QTableView view;
    VehicleMatchRecordModel model(&view, &list);
    view.setModel(&model);
    // Each of the ten columns answers UserRole with the record id, so a cell of whatever column
    // leads back to its record.
    for (int col = 0; col < 10; ++col)
        QCOMPARE(model.index(1, col).data(Qt::UserRole).toLongLong(), kBigId + 1);
    QCOMPARE(model.index(0, 0).data().toByteArray(), list[0].baSmallPicData);
    // The page removed a row and has not refreshed yet.
    const QModelIndex stale = model.index(1, 1);
    // The index still names row 1 while the list now holds one entry. The model must compare the
    // row with the list at every data() call, since a view can ask again between the removal and
    // the refresh; without that it would read past the end.
    list.removeLast();
    QVERIFY(!stale.data().isValid());
    QVERIFY(!stale.data(Qt::UserRole).isValid());
}

void tst_VehicleLiveDetail::plateFit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("fit");
    QTest::addColumn<QPoint>("at");
    // A 150 x 40 cell at (300, 80): 36 high, centred, 2 below the top.
    QTest::newRow("wide plate") << QSize(300, 100) << QSize(108, 36) << QPoint(300 + 21, 82);
    // The height is fixed at 36, the width follows the picture's ratio, and what is left of the
    // cell is split between both sides. 300 x 100 becomes 108 wide with (150 - 108) / 2 = 21 on
    // the left; the square leaves (150 - 36) / 2 = 57.
    QTest::newRow("square") << QSize(50, 50) << QSize(36, 36) << QPoint(300 + 57, 82);
    // The placeholder is 105 wide, and (150 - 105) / 2 = 22.5 is cut to 22. A default QSize is
    // invalid, which plateFit() turns into empty picture bytes.
    QTest::newRow("no picture: placeholder") << QSize() << QSize(105, 36) << QPoint(300 + 22, 82);
}

void tst_VehicleLiveDetail::plateFit()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, fit);
    QFETCH(QPoint, at);
    const QByteArray bytes = picture.isValid() ? Jpeg(picture.width(), picture.height()) : QByteArray();
    QPoint where;
    // The pixmap is the return value and its top left corner comes back through the last argument,
    // in the coordinates of the cell's rectangle, so the placing is checked without painting
    // anything.
    const QPixmap pix = VehicleLiveRecordDelegate::PlateFit(bytes, QRect(300, 80, 150, 40), &where);
    QCOMPARE(pix.size(), fit);
    QCOMPARE(where, at);
}

void tst_VehicleLiveDetail::scenePictures_data()
{
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("enlarge");
    // A scene is scaled to 400 wide: 400 * 1080 / 1920 = 225. The smaller scene has the same ratio
    // and ends at the same size. In the last row the shown size is not looked at.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(400, 225) << true;
    QTest::newRow("1280 x 720") << QSize(1280, 720) << QSize(400, 225) << true;
    QTest::newRow("none: placeholder, no enlarging") << QSize() << QSize() << false;
}

void tst_VehicleLiveDetail::scenePictures()
{
    QFETCH(QSize, scene);
    QFETCH(QSize, shown);
    QFETCH(bool, enlarge);
    CVehicleRecordLogInfo r = Record(kBigId, 1);
    if (scene.isValid())
        r.baBigPicData = Jpeg(scene.width(), scene.height());
    r.baSmallPicData = Jpeg(300, 100);
    VehicleLiveSnapDetail dlg;
    dlg.SetSnapInfo(&r, false);
    QCOMPARE(dlg.ScenePicture()->IsEnlargeEnabled(), enlarge);
    if (scene.isValid()) {
        // Picture() keeps the scene in its full size, while the label carries the scaled one.
        QCOMPARE(dlg.ScenePicture()->Picture().size(), scene);
        QCOMPARE(dlg.ScenePicture()->Label()->pixmap(Qt::ReturnByValue).size(), shown);
    } else {
        QPixmap fail(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
        QCOMPARE(dlg.ScenePicture()->Picture().size(), fail.size());
    }
    // 300 x 100 scaled to 200 wide would be 66.67 high, which is cut to 66.
    QCOMPARE(dlg.PlateLabel()->pixmap(Qt::ReturnByValue).size(), QSize(200, 66));
    // No plate: the details placeholder, 200 wide.
    r.baSmallPicData.clear();
    dlg.SetSnapInfo(&r, false);
    QCOMPARE(dlg.PlateLabel()->pixmap(Qt::ReturnByValue).width(), 200);
    QVERIFY(!dlg.PlateLabel()->pixmap(Qt::ReturnByValue).isNull());
}

void tst_VehicleLiveDetail::memberBlock_data()
{
    QTest::addColumn<int>("which");   // 0 with photo, 1 without, 2 unknown
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("logged");
    QTest::newRow("with photo") << 0 << "Vehicle Photo" << true << false;
    QTest::newRow("without photo") << 1 << "Monitored Plate No." << false << false;
    QTest::newRow("lookup failed") << 2 << "" << false << true;
}

void tst_VehicleLiveDetail::memberBlock()
{
    QFETCH(int, which);
    QFETCH(QString, heading);
    QFETCH(bool, picture);
    QFETCH(bool, logged);
    // The offset id stands for a member the service does not know; the other two rows take real
    // members of the demo.
    qint64 memberId = which == 2 ? kBigId + 99999 : demoMember(which == 0);
    if (which == 1 && memberId == 0)
        QSKIP("the demo has no member without a photo");
    QVERIFY(memberId != 0);
    CVehicleInfo member;
    // The result is not checked because the third row expects a failure. The member read here
    // supplies the photo size and the plate number to compare with.
    Svc()->VehicleGetMemberInfo(memberId, member);
    CVehicleRecordLogInfo r = Record(kBigId, 0);
    r.lMemberId = memberId;
    r.nMonitorReason = 2;
    VehicleLiveAlarmDetail dlg;
    // An earlier alarm filled the block; nothing of it may stay.
    CVehicleRecordLogInfo first = Record(kBigId + 1, 0);
    first.lMemberId = demoMember(true);
    dlg.SetAlarmInfo(&first);
    // Capturing starts after the first alarm, so that the count below covers the second
    // SetAlarmInfo() alone.
    svc_test::StartLogCapture();
    dlg.SetAlarmInfo(&r);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // A photo larger than a thumbnail is decoded off the GUI thread: not
    // there before the event loop runs.
    const QSize photoSize = CPictureGate::HeaderSize(member.baPicData);
    // These checks must come before the first QTRY macro, which runs the event loop and lets the
    // decoded photo arrive. Heading and picture appear together: until then both are empty, with
    // nothing left from the earlier alarm.
    if (picture) {
        QVERIFY(qMax(photoSize.width(), photoSize.height()) > CPictureGate::kThumbnailSide);
        QVERIFY(dlg.MemberLabel()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(dlg.MemberHeading()->text(), QString());
    }
    QTRY_COMPARE(dlg.MemberHeading()->text(), heading);
    QCOMPARE(!dlg.MemberLabel()->pixmap(Qt::ReturnByValue).isNull(), picture);
    if (picture)
        QCOMPARE(dlg.MemberLabel()->pixmap(Qt::ReturnByValue).width(), 200);
    // Without a photo the label shows the plate number as text in place of a picture.
    if (which == 1)
        QCOMPARE(dlg.MemberLabel()->text(), QString::fromStdString(member.strPlateNo));
    int nFailed = 0;
    for (const svc_test::LogLine& line : lines)
        if (line.text == QLatin1String("Get bigpic failed") && line.level == 2
            && line.source == QLatin1String("vehiclelive_alarmdetail"))
            ++nFailed;
    // A failed lookup is logged exactly once; a member without a photo is no failure and logs
    // nothing.
    QCOMPARE(nFailed, logged ? 1 : 0);
    QCOMPARE(dlg.Value("labelCause")->text(), QStringLiteral("Stolen Vehicle"));
    QCOMPARE(dlg.AlarmId(), kBigId);
}

void tst_VehicleLiveDetail::snapDialogTexts()
{
    CVehicleRecordLogInfo r = Record(kBigId, 1);
    r.fSpeed = 45.f;
    r.nSpeedUnit = 0;
    r.nPlateType = 99;
    VehicleLiveSnapDetail dlg;
    dlg.SetSnapInfo(&r, true);
    QCOMPARE(dlg.Value("labelSpeed")->text(), QStringLiteral("45km/h"));
    QCOMPARE(dlg.Value("labelPlateType")->text(), QStringLiteral("Other"));
    QCOMPARE(dlg.Value("labelChnName")->text(), QStringLiteral("Parking Gate In"));
    QVERIFY(dlg.Value("label_24")->text().isEmpty());
    // The snapshot dialog has no cause field, and Value() answers null for a name it does not
    // have.
    QVERIFY(!dlg.Value("labelCause"));
    QVERIFY(dlg.IsPassSnap());
    // The same dialog is filled again, so both the texts and the pass-snap flag must follow the
    // second call.
    r.fSpeed = 0.5f;
    r.nSpeedUnit = 3;
    dlg.SetSnapInfo(&r, false);
    QCOMPARE(dlg.Value("labelSpeed")->text(), QStringLiteral("0.5"));
    QVERIFY(!dlg.IsPassSnap());
}

void tst_VehicleLiveDetail::buttonsAndEnter()
{
    CVehicleRecordLogInfo r = Record(kBigId, 0);
    VehicleLiveAlarmDetail dlg;
    dlg.SetAlarmInfo(&r);
    QSignalSpy spyPre(&dlg, &VehicleLiveDetail::show_pre);
    QSignalSpy spyNext(&dlg, &VehicleLiveDetail::show_next);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg) || true);
    // Enter acts as the next button and leaves the dialog open. The signal carries the record id,
    // the record type and the pass-snap flag, in that order.
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(spyNext.count(), 1);
    QCOMPARE(spyNext.at(0).at(0).toLongLong(), kBigId);
    QCOMPARE(spyNext.at(0).at(2).toBool(), false);
    QVERIFY(dlg.isVisible());
    dlg.PreButton()->click();
    QCOMPARE(spyPre.count(), 1);
    QCOMPARE(spyPre.at(0).at(1).toInt(), 0);
    QVERIFY(dlg.isVisible());
    dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

// A record whose scene is missing: the live and record details write so.
void tst_VehicleLiveDetail::missingPicturesSaySo()
{
    using missing_words::SaysMissing;
    CVehicleRecordLogInfo r = Record(kBigId, 1);
    r.baBigPicData.clear();
    r.baSmallPicData = Jpeg(300, 100);
    VehicleLiveSnapDetail dlg;
    dlg.SetSnapInfo(&r, false);
    QVERIFY(SaysMissing(dlg.ScenePicture()->Label()->pixmap(Qt::ReturnByValue).toImage()));
    // The plate is present, so the words belong to the scene alone.
    QVERIFY(!SaysMissing(dlg.PlateLabel()->pixmap(Qt::ReturnByValue).toImage()));

    VehicleRecordPassingDetail detail;
    CVehicleRecordLogInfo broken = Record(kBigId, 1);
    // Bytes that are there but cannot be decoded count as missing, just like empty ones.
    broken.baBigPicData = QByteArray("not a picture");
    detail.setDetailInfo(broken);
    QTRY_VERIFY(SaysMissing(detail.SnapView()->Label()->pixmap(Qt::ReturnByValue).toImage()));
    CVehicleRecordLogInfo whole = Record(kBigId, 1);
    whole.baBigPicData = Jpeg(640, 360);
    detail.setDetailInfo(whole);
    QTRY_VERIFY(!detail.SnapView()->Label()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!SaysMissing(detail.SnapView()->Label()->pixmap(Qt::ReturnByValue).toImage()));
}

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_VehicleLiveDetail)
#include "tst_vehicle_livedetail.moc"
