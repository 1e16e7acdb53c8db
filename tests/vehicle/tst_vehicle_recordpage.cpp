// The vehicle page and its two record searches against the demo service:
// the tabs a permission set gives, the search and its paging, a failed
// request, paging before a search, ResetPage, the detail panels and the
// service's refusal for a user without the record permissions.

#include "vehicle/record/vehicle_recorddetail.h"
#include "vehicle/record/vehicle_recordpage.h"
#include "vehicle/vehicle_form.h"
#include "recognition/common/vehicle_plate.h"

#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"
#include "widgets/inputs/customedit.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// The service clock is pinned to this value, so results don't depend on the day the test runs.
constexpr N_TIME_T kNow = 1800000000;          // 2027-01-15
constexpr N_TIME_T kFrom = 1600000000;         // 2020, before any demo record
// Seven days after kFrom, which is 1600604800. The stored records and the default search share
// this range.
constexpr N_TIME_T kTo = kFrom + 7 * 86400;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QList<qint64> idsOf(const std::list<CVehicleRecordLogInfo>& lst)
{
    // Keeps the order of the list, so comparing two id lists also checks the sorting.
    QList<qint64> ids;
    for (const CVehicleRecordLogInfo& r : lst)
        ids << r.lRecordId;
    return ids;
}

// The page's search over the stored range, waited for.
int search(VehicleRecordPage& page, N_TIME_T from = kFrom, N_TIME_T to = kTo)
{
    // Both times are set before the click, because the page reads its inputs when the button is
    // pressed. The result is the first argument of sigQueried, 0 for success, or -1 if no answer
    // comes within ten seconds.
    page.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(from));
    page.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(to));
    QSignalSpy spy(&page, &VehicleRecordPage::sigQueried);
    page.Button("queryBtn")->click();
    if (!spy.wait(10000))
        return -1;
    return spy.takeFirst().at(0).toInt();
}

int press(VehicleRecordPage& page, const char* pszButton)
{
    // Same waiting as in search(). It suits only buttons that send a request: one that asks
    // nothing runs into the timeout and returns -1.
    QSignalSpy spy(&page, &VehicleRecordPage::sigQueried);
    page.Button(pszButton)->click();
    if (!spy.wait(10000))
        return -1;
    return spy.takeFirst().at(0).toInt();
}

// The service's own answer for the page's current condition.
QList<qint64> expected(const VehicleRecordPage& page, tagVehicleRecordType type, unsigned& total)
{
    // Uses the page's kept condition with its offset and count, so the answer is the very page the
    // table should show. On failure the list is empty, which a comparison with a filled page
    // exposes.
    std::list<CVehicleRecordLogInfo> lst;
    total = 0;
    if (svc()->VehicleRecordGetElement(page.Condition(), type, total, lst) != 0)
        return {};
    return idsOf(lst);
}

} // namespace

class tst_VehicleRecordPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function and each data row, so role changes and extra records of
        // one test don't reach the next. The clock is set before the service starts, and the
        // records are stored after the login.
        svc_test::SetClock([] { return kNow; });
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(svc_test::StoreVehicleRecords(900, kFrom, kTo, 7), 0);
    }
    void cleanup()
    {
        // A failing check leaves the test function at once, possibly with an injected failure
        // still armed; clearing it here keeps it out of the next test.
        svc_test::ClearFailures();
        m_fixture.Stop();
        svc_test::SetClock(nullptr);
    }

    void tabs_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<QStringList>("tabs");
        using L = QList<int>;
        QTest::newRow("library only: no record tab") << L{25} << QStringList{"Vehicle Library Management"};
        QTest::newRow("pass-through") << L{27} << QStringList{"Pass-Thru Records"};
        QTest::newRow("alarms") << L{29} << QStringList{"Alarm Records"};
        // The permissions are given out of order on purpose: the tabs must follow the form's fixed
        // order, not that of the list.
        QTest::newRow("all five, fixed order") << L{27, 25, 26, 28, 29}
                                               << QStringList{"Vehicle Library Management", "Monitoring Task",
                                                              "Realtime Monitoring", "Alarm Records",
                                                              "Pass-Thru Records"};
        QTest::newRow("none") << L{1} << QStringList();
    }
    void tabs()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(QStringList, tabs);
        // The role is changed while the administrator from init() is logged in. The form is
        // created after the switch to the operator, so it sees the new set.
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        VehicleForm form;
        form.InitPage();
        form.InitPage(); // twice: no tab twice
        QStringList got;
        for (int i = 0; i < form.TabWidget()->count(); ++i)
            got << form.TabWidget()->tabText(i);
        QCOMPARE(got, tabs);
        // A page without its tab is hidden and belongs to no tab.
        if (!tabs.contains("Pass-Thru Records"))
            QVERIFY(form.PassingPage()->isHidden() && form.TabWidget()->indexOf(form.PassingPage()) < 0);
        // indexOf() gives -1 for a widget that is in no tab. The hidden check matters as well,
        // since a child page without a tab could otherwise be drawn over the form.
        if (!tabs.contains("Alarm Records"))
            QVERIFY(form.AlarmPage()->isHidden() && form.TabWidget()->indexOf(form.AlarmPage()) < 0);
    }

    void searchAndPaging()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        QCOMPARE(search(page), 0);
        unsigned total = 0;
        QList<qint64> ids = expected(page, VEHICLE_RECORD_PASS, total);
        // More than 40 records mean at least three pages, so the second page is full and is not
        // the last one. The checks on "21 - 40" and on the enabled buttons rest on this.
        QVERIFY(total > 40);
        QCOMPARE(page.Total(), total);
        QCOMPARE(idsOf(page.Records()), ids);
        QCOMPARE(page.Table()->rowCount(), 20);
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("1 - 20 Total %1").arg(total));
        // Rounds up: 41 records give 60 / 20, which is 3 pages, and 40 give 59 / 20, which is 2.
        const int pages = int((total + 19) / 20);
        QCOMPARE(page.PageCountLabel()->text(), QStringLiteral("/%1").arg(pages));
        QVERIFY(!page.Button("prevBtn")->isEnabled());
        QVERIFY(page.Button("nextBtn")->isEnabled());
        // Row ids are 64-bit and read back whole.
        QVERIFY(page.Records().front().lRecordId > (qint64(1) << 32));
        // The id sits in the user role of the cell in column 1. It is read as a 64-bit value,
        // because toInt() would fail for ids above 4294967296.
        QCOMPARE(page.Table()->item(0, 1)->data(Qt::UserRole).toLongLong(), page.Records().front().lRecordId);
        QVERIFY(!page.Table()->item(0, 0)->icon().isNull());

        QCOMPARE(press(page, "nextBtn"), 0);
        // nStart counts records, not pages: the second page of 20 starts at offset 20.
        QCOMPARE(page.Condition().nStart, 20);
        QCOMPARE(idsOf(page.Records()), expected(page, VEHICLE_RECORD_PASS, total));
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("21 - 40 Total %1").arg(total));
        QVERIFY(page.Button("prevBtn")->isEnabled());

        QCOMPARE(press(page, "lastBtn"), 0);
        // What the full pages leave over: a total of 45 on 3 pages leaves 5, and a total of 60
        // leaves a full 20.
        const int last = int(total) - (pages - 1) * 20;
        QCOMPARE(int(page.Records().size()), last);
        QVERIFY(!page.Button("nextBtn")->isEnabled());
        QVERIFY(!page.Button("lastBtn")->isEnabled());

        // The page typed: clamped, the same page asks nothing.
        QSignalSpy spy(&page, &VehicleRecordPage::sigQueried);
        // setText() does not emit editingFinished, so the signal is sent by hand. The number is
        // clamped to the last page, which is already shown, and no request follows.
        page.PageEdit()->setText(QStringLiteral("999999"));
        emit page.PageEdit()->editingFinished();
        QCOMPARE(page.PageEdit()->text(), QString::number(pages));
        QVERIFY(!page.IsQuerying());
        page.PageEdit()->setText(QStringLiteral("0"));
        emit page.PageEdit()->editingFinished();
        // The corrected number stands in the field at once, before the answer arrives. As page 1
        // differs from the page shown, this entry does send a request.
        QCOMPARE(page.PageEdit()->text(), QStringLiteral("1"));
        QVERIFY(spy.wait(10000));
        QCOMPARE(page.Condition().nStart, 0);

        // A new page size goes back to page 1.
        QSignalSpy spy2(&page, &VehicleRecordPage::sigQueried);
        // Index 2 stands for 50 per page. The request starts by itself, without a press on the
        // search button.
        page.PerPageBox()->setCurrentIndex(2);
        QVERIFY(spy2.wait(10000));
        QCOMPARE(page.Condition().nCount, 50);
        QCOMPARE(int(page.Records().size()), qMin<int>(50, int(total)));
    }

    // Records stored after the search, inside its range: the kept condition
    // (the export's and the next pages') still finds what the page counted.
    void laterRecordsStayOut()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        QCOMPARE(search(page), 0);
        const quint32 total = page.Total();
        QVERIFY(total > 40);
        // The first record is taken as the newest. The check below makes sure there is room
        // between it and the end of the range for later records.
        const N_TIME_T newest = page.Records().front().nSnapTime;
        QVERIFY(newest < kTo - 10);
        // These 30 records lie inside the range typed into the form, so the end time typed there
        // can't be what keeps them out.
        QCOMPARE(svc_test::StoreVehicleRecords(30, newest + 1, kTo, 11), 0);
        unsigned now = 0;
        // Asks the service again with the condition kept from the first search; its count must not
        // have grown.
        expected(page, VEHICLE_RECORD_PASS, now);
        QCOMPARE(quint32(now), total);
        QCOMPARE(press(page, "nextBtn"), 0);
        QCOMPARE(page.Total(), total);
        // A new search finds them.
        QCOMPARE(search(page), 0);
        QVERIFY(page.Total() > total);
    }

    void emptySearch()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        // The range ends ten seconds before the first stored record. A search without hits is a
        // success with result 0, not a failure.
        QCOMPARE(search(page, kFrom - 1000, kFrom - 10), 0);
        QCOMPARE(page.Total(), 0u);
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("Total 0"));
        QCOMPARE(page.PageCountLabel()->text(), QStringLiteral("/1"));
        QCOMPARE(page.Table()->rowCount(), 0);
        // With a single empty page there is nowhere to go, so all four paging buttons are off. The
        // button name is passed along to tell which one fails.
        for (const char* b : {"homeBtn", "prevBtn", "nextBtn", "lastBtn"})
            QVERIFY2(!page.Button(b)->isEnabled(), b);
        QVERIFY(!page.StartExport(QDir::tempPath() + "/never.csv"));
    }

    void timeOrderRefused()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        // Equal times are already refused: the start must lie before the end. The refusal comes
        // within the click, so the state can be checked without waiting.
        page.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kTo));
        page.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kTo));
        page.Button("queryBtn")->click();
        QVERIFY(!page.IsQuerying());
        QVERIFY(!page.HasSearched());
    }

    void pagingBeforeSearchAsksNothing()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        // Tries three ways to page, by size, by button and by typed number. None of them has a
        // condition to send yet, so no request may start.
        page.PerPageBox()->setCurrentIndex(1);
        page.Button("lastBtn")->click();
        page.PageEdit()->setText(QStringLiteral("3"));
        emit page.PageEdit()->editingFinished();
        QVERIFY(!page.IsQuerying());
        QCOMPARE(page.Table()->rowCount(), 0);
    }

    void failedPageKeepsTheLastSearch()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        // The camera name adds an item to the condition, which makes the kept condition differ
        // from that of an unfiltered search.
        page.NameEdit()->setText(QStringLiteral("Gate"));
        QCOMPARE(search(page), 0);
        const quint32 total = page.Total();
        const QList<qint64> ids = idsOf(page.Records());
        const int items = int(page.Condition().lstItem.size());
        QVERIFY(total > 20);
        // Makes the next record request fail, so that the press on "nextBtn" comes back with an
        // error.
        svc_test::FailOperation("VehicleRecordGetElement", 2, 1);
        QVERIFY(press(page, "nextBtn") != 0);
        QCOMPARE(page.Total(), total);
        // The page moves its offset, records and page number on only when a request succeeds. Here
        // they stay at page 1, so the table, the label and the next press still agree.
        QCOMPARE(page.Condition().nStart, 0);
        QCOMPARE(idsOf(page.Records()), ids);
        QCOMPARE(page.PageEdit()->text(), QStringLiteral("1"));
        // A new search that fails keeps the old condition too.
        page.NameEdit()->setText(QStringLiteral("nothing like it"));
        svc_test::FailOperation("VehicleRecordGetElement", 2, 1);
        QVERIFY(search(page) != 0);
        QCOMPARE(int(page.Condition().lstItem.size()), items);
        QCOMPARE(page.Total(), total);
    }

    void resetPageForgetsTheSearch()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        QCOMPARE(search(page), 0);
        QVERIFY(page.Total() > 0);
        // Opens the detail panel first, so that ResetPage has something to close.
        page.OnCellClicked(0, 3);
        QVERIFY(!page.DetailFrame()->isHidden());
        page.ResetPage();
        QCOMPARE(page.Total(), 0u);
        QVERIFY(!page.HasSearched());
        // An emptied condition is what stops later paging and exports: the export is refused and
        // "nextBtn" sends nothing.
        QVERIFY(page.Condition().lstItem.empty());
        QCOMPARE(page.Table()->rowCount(), 0);
        QVERIFY(page.DetailFrame()->isHidden());
        QCOMPARE(page.PlateColorBox()->currentText(), QStringLiteral("All"));
        QVERIFY(!page.StartExport(QDir::tempPath() + "/never.csv"));
        page.Button("nextBtn")->click();
        QVERIFY(!page.IsQuerying());
    }

    void passingDetail()
    {
        VehicleRecordPassing page;
        page.ResetPage();
        QCOMPARE(search(page), 0);
        page.OnCellClicked(0, 0);
        QVERIFY(!page.DetailFrame()->isHidden());
        QVERIFY(page.findChild<QPushButton*>("btnHideVertical")->isChecked());
        VehicleRecordDetail* pDetail = page.Detail();
        // A reference into the page's own list. It stays usable because no new search replaces the
        // records in this test.
        const CVehicleRecordLogInfo& first = page.Records().front();
        QCOMPARE(pDetail->Value("plate")->text(), QString::fromStdString(first.strPlateNo));
        QCOMPARE(pDetail->Value("camera")->text(), QString::fromStdString(first.strChnName));
        // The scene picture is fetched in the background. QTRY_VERIFY runs the event loop until
        // the answer is in, and the checks on the picture depend on that.
        QTRY_VERIFY(!pDetail->IsFetching());
        // The scene is kept in the page's record for the next click.
        const bool bScene = !QImage::fromData(page.Records().front().baBigPicData).isNull();
        QCOMPARE(pDetail->SnapView()->IsEnlargeEnabled(), bScene);
        // The kept scene, larger than a thumbnail, is decoded off the GUI
        // thread: not there before the event loop runs.
        QVERIFY(bScene);
        const QSize scene = CPictureGate::HeaderSize(page.Records().front().baBigPicData);
        // Guards the next steps: a scene no larger than a thumbnail might be decoded at once, and
        // the empty label expected below would prove nothing.
        QVERIFY(qMax(scene.width(), scene.height()) > CPictureGate::kThumbnailSide);
        // Hands over the page's own record, not a copy, as it already holds the scene. That is why
        // no fetch starts and only the decoding is left to wait for.
        pDetail->setDetailInfo(const_cast<CVehicleRecordLogInfo&>(page.Records().front()));
        QVERIFY(!pDetail->IsFetching());
        QVERIFY(pDetail->SnapView()->Label()->pixmap(Qt::ReturnByValue).isNull());
        QTRY_VERIFY(!pDetail->SnapView()->Label()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(pDetail->SnapView()->IsEnlargeEnabled());

        // The toggle collapses; a row click then opens the panel unchecked.
        page.findChild<QPushButton*>("btnHideVertical")->click();
        QVERIFY(page.DetailFrame()->isHidden());
        page.OnCellClicked(1, 0);
        QVERIFY(!page.DetailFrame()->isHidden());
        QVERIFY(!page.findChild<QPushButton*>("btnHideVertical")->isChecked());
        QTRY_VERIFY(!pDetail->IsFetching());

        // A failed fetch shows the failure picture, not to be enlarged.
        svc_test::FailOperation("VehicleGetRecordPicSingle", 2123, 1);
        // Works on a copy, so the page's record keeps its state. Without scene data the panel has
        // to ask the service, where the injected failure is waiting.
        CVehicleRecordLogInfo record = page.Records().back();
        record.baBigPicData.clear();
        pDetail->setDetailInfo(record);
        QTRY_VERIFY(!pDetail->IsFetching());
        QVERIFY(!pDetail->SnapView()->IsEnlargeEnabled());
        // The texts come from the record itself and appear even though the picture could not be
        // fetched.
        QCOMPARE(pDetail->Value("plate")->text(), QString::fromStdString(record.strPlateNo));
        pDetail->clearDetailInfo();
        QVERIFY(pDetail->Value("plate")->text().isEmpty());
    }

    void alarmDetail()
    {
        VehicleRecordAlarm page;
        page.ResetPage();
        QCOMPARE(page.AlarmTypeBox()->currentData().toInt(), 0);
        QCOMPARE(search(page), 0);
        // Column 8 is shown for the match alarms searched here and hidden after the search for the
        // other kind below.
        QVERIFY(!page.Table()->isColumnHidden(8));
        QVERIFY(page.Total() > 0);
        VehicleRecordDetail* pDetail = page.Detail();
        // The first match record with a member the lookup finds.
        int shown = 0, hidden = 0;
        // The panel takes a record it can change, hence the const_cast on the page's list. Each
        // record is finished before the next is set, so no late answer lands on the wrong one.
        for (CVehicleRecordLogInfo& r : const_cast<std::list<CVehicleRecordLogInfo>&>(page.Records())) {
            CVehicleInfo member;
            // The test makes the same lookup as a yardstick: if no member is found the monitor
            // frame must be hidden, otherwise it must be visible.
            const int rc = svc()->VehicleGetMemberInfo(r.lMemberId, member);
            pDetail->setDetailInfo(r);
            QTRY_VERIFY(!pDetail->IsFetching());
            QCOMPARE(pDetail->MonitorFrame()->isHidden(), rc != 0);
            // A member without a readable photo is shown by plate number with the picture view
            // hidden; one with a photo gets the "Vehicle Photo" caption and the view.
            if (rc == 0 && QImage::fromData(member.baPicData).isNull()) {
                QCOMPARE(pDetail->MemberCaption()->text(),
                         QStringLiteral("Plate No. ") + QString::fromStdString(member.strPlateNo));
                QVERIFY(pDetail->MemberView()->isHidden());
            } else if (rc == 0) {
                QCOMPARE(pDetail->MemberCaption()->text(), QStringLiteral("Vehicle Photo"));
                QVERIFY(!pDetail->MemberView()->isHidden());
            }
            (rc == 0 ? shown : hidden)++;
            QVERIFY(!pDetail->Value("cause")->text().isEmpty());
        }
        // Without at least one member found, the loop would have checked nothing but the hidden
        // frame.
        QVERIFY(shown > 0);

        // Not Match Alarm: the cause goes from the form and the table.
        page.AlarmTypeBox()->setCurrentIndex(1);
        QVERIFY(page.ReasonBox()->isHidden());
        QCOMPARE(search(page), 0);
        QVERIFY(page.Table()->isColumnHidden(8));
        // Five items are the fixed first one, the alarm kind, the start, the end and the closing
        // one; a cause would make it six.
        QCOMPARE(page.Condition().lstItem.size(), size_t(5));
        for (const CVehicleRecordLogInfo& r : page.Records())
            QCOMPARE(r.nRecordType, int(CVehicleRecordLogInfo::kNoMatch));
    }

    void operatorRefused()
    {
        // Permission 25 opens the library tab but neither record search, so both kinds of request
        // must be refused.
        QCOMPARE(svc_test::SetRolePermissions(2, {25}), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        CAlarmQueryCond cond;
        cond.nCount = 20;
        unsigned total = 0;
        std::list<CVehicleRecordLogInfo> lst;
        // The service is asked directly first: the refusal must not depend on the form hiding its
        // tabs.
        QCOMPARE(svc()->VehicleRecordGetElement(cond, VEHICLE_RECORD_PASS, total, lst), 5070);
        QCOMPARE(svc()->VehicleRecordGetElement(cond, VEHICLE_RECORD_ALARM, total, lst), 5070);
        VehicleRecordPassing page;
        page.ResetPage();
        // The page passes the service's code on through sigQueried unchanged. A refused search
        // counts as not made, so paging and export stay off.
        QCOMPARE(search(page), 5070);
        QCOMPARE(page.Total(), 0u);
        QVERIFY(!page.HasSearched());
    }

private:
    demo_service::Fixture m_fixture;
};

QTEST_MAIN(tst_VehicleRecordPage)
#include "tst_vehicle_recordpage.moc"
