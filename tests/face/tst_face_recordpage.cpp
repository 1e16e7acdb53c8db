// The two face record tabs against the demo site's back-catalogue: the
// condition each search sends, paging, a failed search that keeps what the
// page shows, the detail panels and an export of each tab. The service's
// clock and the pages' today are fixed.

#include "face/lib/face_showpicturewdt.h"
#include "face/record/face_recorddetail.h"
#include "face/record/face_recordexport.h"
#include "face/record/face_recordform.h"
#include "face/record/face_recordpassing.h"
#include "face/record/face_recordpassingdetial.h"
#include "face/record/face_recordquery.h"
#include "framework/csv_reader.h"
#include "svc/recognition/recognition_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/pictures/pictablewidget.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace face_test;

namespace {

// 2026-12-15 12:00 UTC.
constexpr N_TIME_T kNow = 1797336000;

// The pages' fixed today, taken from kNow so that it agrees with the service's clock. It is a
// local date: noon UTC falls on the same day in zones from twelve hours behind to just under
// twelve ahead.
QDate Today()
{
    return QDateTime::fromSecsSinceEpoch(kNow).date();
}

// Waits for the next search to end and compares its result code. The wait counts only signals that
// arrive during it, so call this once after each search and before the event loop runs again.
bool Searched(QSignalSpy& spy, int rc = 0)
{
    if (!spy.wait(10000))
        return false;
    // The spy keeps the results of earlier searches, so the newest one is at the end.
    return spy.last().at(0).toInt() == rc;
}

// Lists the conditions as "key/operator" in the order they are sent. Values are left out, so two
// searches that differ only in a value give the same list.
QStringList Keys(const CAlarmQueryCond& cond)
{
    QStringList out;
    for (const CAlarmQueryCondItem& it : cond.lstItem)
        out << QStringLiteral("%1/%2").arg(it.nKey).arg(it.nOperator);
    return out;
}

int Tiles(PicTableWidget* table)
{
    return table->Tiles().size();
}

} // namespace

// The tests build their own pages but share one site. What a test changes in the service reaches
// the tests after it, so injected failures are cleared and the role's permissions put back.
class tst_FaceRecordPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void alarmSearchAndPaging();
    void moreOptionConditions_data();
    void moreOptionConditions();
    void failedSearchKeepsPage();
    void startNotBeforeEndRefused();
    void alarmDetailTakesSearchedKind();
    void passSearchDetailExport();
    void alarmExportWritesFile();
    void closingStopsExport();
    void recordRights_data();
    void recordRights();
    void alarmCardsFillTheWidth_data();
    void alarmCardsFillTheWidth();

private:
    Site m_site;
};

void tst_FaceRecordPage::initTestCase()
{
    // The service and the pages get their time from the same constant. With different days, a
    // search over the last 30 days could miss the records the tests count on.
    svc_test::SetClock([] { return kNow; });
    FaceRecordPage::SetTodayFunction(&Today);
    QCOMPARE(m_site.Start(), 0);
    // A condition for the tests below, which need results that run over several pages and export
    // blocks.
    QVERIFY(svc_test::FaceRecordCount() >= 300);
}

void tst_FaceRecordPage::cleanupTestCase()
{
    // The site stops while its fixed clock is still in place; only then are both time hooks taken
    // out.
    m_site.Stop();
    svc_test::SetClock(nullptr);
    FaceRecordPage::SetTodayFunction(nullptr);
}

// Walks through one search from the first page to the second, to the last and to another page
// size. The steps build on each other: firstId and total from the first search are compared after
// the later ones.
void tst_FaceRecordPage::alarmSearchAndPaging()
{
    FaceRecordForm page;
    page.resize(1285, 700);
    page.ResetPage();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    QTest::mousePress(page.findChild<QPushButton*>(QStringLiteral("QuickSearchBtn")), Qt::LeftButton);
    // The first quick button is "Today"; take the 30 days.
    const QList<QPushButton*> quick = page.findChildren<QPushButton*>(QStringLiteral("QuickSearchBtn"));
    // The three quick buttons share one object name, so they can be told apart only by their
    // index.
    QCOMPARE(quick.size(), 3);
    QTest::mouseClick(quick.at(2), Qt::LeftButton);
    // Thirty days with today included: the start is 29 days back, at midnight.
    QCOMPARE(page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->dateTime(),
             QDateTime(Today().addDays(-29), QTime(0, 0)));
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    QVERIFY(Searched(done));
    const quint32 total = page.Total();
    // More than 40 records make at least three pages of 16, so the second is not the last, and
    // they fill a page of 32.
    QVERIFY2(total > 40, qPrintable(QString::number(total)));
    // The total is the service's, whatever the page.
    unsigned int direct = 0;
    std::list<CFaceRecordLogInfo> lst;
    CAlarmQueryCond cond = page.Condition();
    // Asks further into the result. The total must still count all matches, not those left from
    // record 32 on.
    cond.nStart = 32;
    QCOMPARE(Svc()->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, direct, lst), 0);
    QCOMPARE(direct, total);
    QCOMPARE(page.Records().size(), 16);
    QCOMPARE(Tiles(page.Table()), 16);
    // The column count follows from the width inside the table's frame, so it is calculated here
    // in place of a fixed number.
    QCOMPARE(page.Table()->columnCount(),
             FaceRecordQuery::AlarmColumns(FaceRecordQuery::kMatchAlarm, page.Table()->viewport()->width()));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("labelTotal"))->text(),
             QStringLiteral("1 - 16 Total %1").arg(total));
    for (const CFaceRecordLogInfo& r : page.Records())
        QCOMPARE(r.nRecordType, int(CFaceRecordLogInfo::kMatch));
    const qint64 firstId = page.Records().first().lId;

    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("NextPage")), Qt::LeftButton);
    QVERIFY(Searched(done));
    QCOMPARE(page.CurrentPage(), 2);
    // Offsets count from 0: page 2 starts at (2 - 1) * 16 = 16.
    QCOMPARE(page.Condition().nStart, 16u);
    QVERIFY(page.Records().first().lId != firstId);

    // A typed page beyond the last is clamped and queried.
    auto* pEdit = page.findChild<CustomEdit*>(QStringLiteral("pageEdit"));
    pEdit->setText(QStringLiteral("9999"));
    // setText does not emit editingFinished, so the test sends the signal that a user's Enter
    // would cause.
    emit pEdit->editingFinished();
    QVERIFY(Searched(done));
    QCOMPARE(page.CurrentPage(), page.PageCount());
    QCOMPARE(pEdit->text(), QString::number(page.PageCount()));
    // The last page holds the rest. With 41 records and 3 pages that is 41 - 32 = 9; with 48
    // records it is a full 16.
    QCOMPARE(page.Records().size(), int(total - (page.PageCount() - 1) * 16));
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("LastPage"))->isEnabled());
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("FirstPage"))->isEnabled());
    QCOMPARE(pEdit->minimumWidth(), 40);

    // 32 per page starts again at page 1.
    page.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentIndex(2);
    // Choosing the page size starts the search by itself; no button is pressed.
    QVERIFY(Searched(done));
    QCOMPARE(page.Records().size(), 32);
    // The same first record as at the beginning shows that the page went back from the last page
    // to the first.
    QCOMPARE(page.Records().first().lId, firstId);
}

void tst_FaceRecordPage::moreOptionConditions_data()
{
    QTest::addColumn<bool>("more");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("match without More") << false << 0 << QStringList{"6/0", "5/3", "5/4", "5/7"};
    // With More on, the three conditions 1/5, 7/5 and 15/5 join the list, placed before the
    // closing 5/7.
    QTest::newRow("match with More") << true << 0 << QStringList{"6/0", "5/3", "5/4", "1/5", "7/5", "15/5", "5/7"};
    // More is switched on first, but the not match kind switches it off again, so the list is the
    // short one.
    QTest::newRow("not match after More") << true << 1 << QStringList{"6/0", "5/3", "5/4", "5/7"};
}

// The three edits are filled in each row of the data, whether or not More is on. Where the short
// list is expected, text left in the edits must therefore not reach the condition.
void tst_FaceRecordPage::moreOptionConditions()
{
    QFETCH(bool, more);
    QFETCH(int, kind);
    QFETCH(QStringList, keys);
    FaceRecordForm page;
    page.ResetPage();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    if (more)
        page.OnOptionChanged();
    QCOMPARE(page.IsMoreOption(), more);
    page.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("a"));
    page.findChild<QLineEdit*>(QStringLiteral("oAlarmSrcEdit"))->setText(QStringLiteral("a"));
    page.findChild<QLineEdit*>(QStringLiteral("oIdEdit"))->setText(QStringLiteral("1"));
    // Comes after the edits are filled, so the change of kind meets edits that already hold text.
    page.findChild<QComboBox*>(QStringLiteral("comboAralmType"))->setCurrentIndex(kind);
    if (kind == 1) {
        // Choosing not match has to close the More part at once, before any search.
        QVERIFY(!page.IsMoreOption());
        QVERIFY(page.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->isHidden());
    }
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    QCOMPARE(Keys(page.Condition()), keys);
    // The kind shown is that of the search that has ended.
    QCOMPARE(page.ShownKind(), kind);
    QCOMPARE(page.Table()->columnCount(), FaceRecordQuery::AlarmColumns(kind, page.Table()->viewport()->width()));
}

// A good search is followed by a failing one with another kind. Total, condition, records and kind
// must all still be those of the good search, and an export must use them as well.
void tst_FaceRecordPage::failedSearchKeepsPage()
{
    // Catches the notices so that they can be counted.
    test_notices::Notices notices;
    FaceRecordForm page;
    page.ResetPage();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    page.on_btnLast1Month_clicked();
    page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(Today().addDays(-29));
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    const quint32 total = page.Total();
    const QStringList keys = Keys(page.Condition());
    const qint64 firstId = page.Records().first().lId;
    // An empty first result would make the comparisons after the failure meaningless.
    QVERIFY(total > 0);

    // Makes the service's search fail with code 2, the code awaited below.
    svc_test::FailOperation("FaceAlarmGetElement", 2, 1);
    // The failing search asks for the other kind, so a page that took over its condition too early
    // would be noticed.
    page.findChild<QComboBox*>(QStringLiteral("comboAralmType"))->setCurrentIndex(1);
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done, 2));
    // Taken out before the export below, which must succeed.
    svc_test::ClearFailures();
    QCOMPARE(page.Total(), total);
    QCOMPARE(Keys(page.Condition()), keys);
    // The key list is the same for both kinds while More is off, so only this value shows that the
    // condition is still the match search.
    QCOMPARE(page.Condition().lstItem.front().strValue, std::string("911"));
    QCOMPARE(page.Records().first().lId, firstId);
    QCOMPARE(page.ShownKind(), 0);
    QCOMPARE(notices.Count(), 1);

    // Export still exports the search on screen.
    QTemporaryDir dir;
    QVERIFY(page.StartExport(dir.filePath(QStringLiteral("a.csv"))));
    // The combo still stands on not match. The export must take the condition of the records on
    // screen, not the one the controls show.
    QCOMPARE(page.ExportThread()->Condition().lstItem.front().strValue, std::string("911"));
    QSignalSpy exported(&page, &FaceRecordPage::sig_exportDone);
    QVERIFY(exported.wait(30000));
    QCOMPARE(exported.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
}

void tst_FaceRecordPage::startNotBeforeEndRefused()
{
    test_notices::Notices notices;
    FaceRecordPassing page;
    page.ResetPage();
    auto* pStart = page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"));
    auto* pEnd = page.findChild<QDateTimeEdit*>(QStringLiteral("oEndTimeEdit"));
    // Equal times are the edge case: the start has to be earlier, not merely not later.
    pStart->setDateTime(pEnd->dateTime());
    page.on_queryBtn_clicked();
    // The refusal comes before anything is sent, so there is no result to wait for.
    QVERIFY(!page.IsSearching());
    QCOMPARE(notices.Texts(), QStringList{"The start time should be earlier than the end time."});
    // Export before any search: a hint, nothing starts.
    page.on_exportBtn_clicked();
    // No export thread was created, as there is no searched condition to export.
    QVERIFY(!page.ExportThread());
}

void tst_FaceRecordPage::alarmDetailTakesSearchedKind()
{
    FaceRecordForm page;
    page.ResetPage();
    // isVisible() is true only when the parents are shown too, so the checks of the panel need a
    // shown page.
    page.show();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(Today().addDays(-29));
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    // The combo changes after the search; the detail keeps the search's kind.
    page.findChild<QComboBox*>(QStringLiteral("comboAralmType"))->setCurrentIndex(1);
    const CFaceRecordLogInfo first = page.Records().first();
    // Set up before the click that requests the picture, so its answer cannot be missed.
    QSignalSpy pic(page.Detail(), &FaceRecordDetail::sig_pictureDone);
    // The cell is named by the record's id, not by row and column.
    page.OnCellClicked(first.lId);
    QVERIFY(page.DetailFrame()->isVisible());
    // The panel takes the record over at once; the picture follows later and is awaited further
    // down.
    QCOMPARE(page.Detail()->Record().lId, first.lId);
    QCOMPARE(page.Detail()->Record().nRecordType, int(CFaceRecordLogInfo::kMatch));
    QVERIFY(!page.Detail()->InfoFrame()->isHidden());
    QCOMPARE(page.Detail()->Value("oName")->text(), QString::fromStdString(first.strName));
    QCOMPARE(page.Detail()->Value("oSimilar")->text(), QStringLiteral("%1%").arg(first.nSimilarity));
    // The date of birth as stored.
    QVERIFY(!first.strBirthday.empty());
    QCOMPARE(page.Detail()->Value("oBirth")->text(), QString::fromStdString(first.strBirthday));
    QVERIFY(pic.wait(10000));
    QCOMPARE(pic.at(0).at(0).toInt(), 0);
    // The scene picture is not needed for the search result; it must be in the panel's record once
    // the picture signal has come.
    QVERIFY(!page.Detail()->Record().oScenePic.baData.isEmpty());
    QVERIFY(page.Detail()->Picture()->IsEnlargeEnabled());
    // The member's custom attributes arrive with the picture.
    int shownValues = 0;
    for (const auto& value : first.mapCustomProperty) {
        // The byte array made here lives until the end of the statement, so the pointer stays
        // valid for the call.
        QLabel* pValue = page.Detail()->Value(QStringLiteral("oProperty%1").arg(value.first).toLatin1().constData());
        // An attribute may have no label, or a hidden one. Such attributes are passed over and not
        // counted as shown.
        if (pValue && !pValue->isHidden() && pValue->text() == QString::fromStdString(value.second))
            ++shownValues;
    }
    // A record without attributes passes; one with attributes must show at least one of them.
    QVERIFY(first.mapCustomProperty.empty() || shownValues > 0);
    // The band of a match tile.
    QCOMPARE(FaceRecordForm::LibCaption(first),
             QStringLiteral("%1 (%2) %3%")
                 .arg(QString::fromStdString(first.strName), first.nGender == 2 ? "Female" : (first.nGender == 1 ? "Male" : "Unidentified"))
                 .arg(first.nSimilarity));
    // Hidden by the operator, later clicks only refresh the panel.
    page.on_btnShow_clicked();
    QVERIFY(!page.DetailFrame()->isVisible());
    page.OnCellClicked(page.Records().at(1).lId);
    QVERIFY(!page.DetailFrame()->isVisible());
    // The hidden panel still follows the click, so it shows the right record when it is opened
    // again.
    QCOMPARE(page.Detail()->Record().lId, page.Records().at(1).lId);
}

// Follows the pass-thru tab from search to detail to export. The second search filters by an alarm
// source, and that source is then expected in the tiles, the panel and the CSV.
void tst_FaceRecordPage::passSearchDetailExport()
{
    FaceRecordPassing page;
    page.resize(1600, 700);
    page.ResetPage();
    page.show();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(Today().addDays(-29));
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    QVERIFY(page.Total() > 0);
    // Taken from a record that was found, so the filtered search has at least one match.
    const QString source = QString::fromStdString(page.Records().first().strAlarmSource);
    const quint32 all = page.Total();
    page.findChild<QLineEdit*>(QStringLiteral("oAlarmSrcEdit"))->setText(source);
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    // Fewer records than before prove that the filter took effect; an ignored filter would give
    // the same total.
    QVERIFY(page.Total() > 0 && page.Total() < all);
    for (const CFaceRecordLogInfo& r : page.Records())
        QCOMPARE(QString::fromStdString(r.strAlarmSource), source);
    // Calculated from the table's full width, where the alarm tab uses the width of its viewport.
    QCOMPARE(page.Table()->columnCount(), FaceRecordQuery::PassColumns(page.Table()->width()));

    QSignalSpy pic(page.Detail(), &FaceRecordPassingDetial::sig_pictureDone);
    page.OnCellClicked(page.Records().first().lId);
    QVERIFY(page.DetailFrame()->isVisible());
    QCOMPARE(page.Detail()->AlarmSource()->text(), source);
    QVERIFY(pic.wait(10000));
    QCOMPARE(pic.at(0).at(0).toInt(), 0);
    QVERIFY(page.Detail()->Picture()->IsEnlargeEnabled());

    QTemporaryDir dir;
    // Connected before the export starts, so that even a very short export is seen.
    QSignalSpy exported(&page, &FaceRecordPage::sig_exportDone);
    const QString file = dir.filePath(QStringLiteral("Pass-Thru Records.csv"));
    QVERIFY(page.StartExport(file));
    QVERIFY(exported.wait(30000));
    QCOMPARE(exported.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    CsvReader reader(&f);
    QStringList fields;
    int rows = 0;
    while (reader.ReadRecord(fields)) {
        // Row 0 is the header, which has neither a source nor a picture to check.
        if (rows > 0) {
            QCOMPARE(fields.at(1), source);
            QVERIFY(QFile::exists(fields.at(2)));
        }
        ++rows;
    }
    // The lines match the total of the search and not the records on the page: the export covers
    // the whole result.
    QCOMPARE(rows, int(page.Total()) + 1);
}

void tst_FaceRecordPage::alarmExportWritesFile()
{
    FaceRecordForm page;
    page.ResetPage();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(Today().addDays(-29));
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    QTemporaryDir dir;
    QSignalSpy exported(&page, &FaceRecordPage::sig_exportDone);
    const QString file = dir.filePath(QStringLiteral("Alarm Records.csv"));
    QVERIFY(page.StartExport(file));
    QVERIFY(exported.wait(30000));
    QCOMPARE(exported.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    CsvReader reader(&f);
    QStringList fields;
    int rows = 0, libs = 0;
    while (reader.ReadRecord(fields)) {
        // Holds for the header as well as for the records, so no text with a comma or line break
        // has shifted the columns.
        QCOMPARE(fields.size(), 11);
        // A record may come without a library picture, so an empty column is accepted here and the
        // pictures that exist are counted.
        if (rows > 0 && !fields.at(10).isEmpty() && QFile::exists(fields.at(10)))
            ++libs;
        ++rows;
    }
    QCOMPARE(rows, int(page.Total()) + 1);
    // At least one library picture must have been written, or the check in the loop would prove
    // nothing.
    QVERIFY(libs > 0);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size() > 0, true);
}

// A page closed during an export stops it before the next block and
// leaves no file behind.
void tst_FaceRecordPage::closingStopsExport()
{
    // On the heap, so that the test can delete the page while its export is running.
    auto* pPage = new FaceRecordPassing;
    pPage->ResetPage();
    QSignalSpy done(pPage, &FaceRecordPage::sig_searchDone);
    pPage->findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(Today().addDays(-29));
    pPage->on_queryBtn_clicked();
    QVERIFY(Searched(done));
    // More than 96 records need at least four blocks of 32, so plenty of work is left when the
    // page closes.
    QVERIFY(pPage->Total() > 3 * 32);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("closed.csv"));
    QVERIFY(pPage->StartExport(file));
    QSignalSpy progress(pPage->ExportThread(), &SuperExportThread::sig_progress);
    QVERIFY(progress.wait(10000));
    // Progress 0 is reported before the first block, so the export has begun but is far from done.
    QCOMPARE(progress.first().at(0).toInt(), 0);
    // The page has to stop its export thread and wait for it here, because the file is checked
    // right afterwards without another wait.
    delete pPage;
    QVERIFY(!QFile::exists(file));
}

// The expected results are service codes: 0 for allowed, 5070 for refused. In these rows 23 opens
// the search and pictures of alarms and 24 those of pass-thru records, 22 opens the pictures of
// both but no search, and 20 opens none of them.
void tst_FaceRecordPage::recordRights_data()
{
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<int>("alarmSearch");
    QTest::addColumn<int>("passSearch");
    QTest::addColumn<int>("alarmPicture");
    QTest::addColumn<int>("passPicture");
    using L = QList<int>;
    QTest::newRow("alarm records only") << L{23} << 0 << 5070 << 0 << 5070;
    QTest::newRow("pass-thru only") << L{24} << 5070 << 0 << 5070 << 0;
    QTest::newRow("realtime only") << L{22} << 5070 << 5070 << 0 << 0;
    QTest::newRow("library only") << L{20} << 5070 << 5070 << 5070 << 5070;
}

void tst_FaceRecordPage::recordRights()
{
    QFETCH(QList<int>, permissions);
    QFETCH(int, alarmSearch);
    QFETCH(int, passSearch);
    QFETCH(int, alarmPicture);
    QFETCH(int, passPicture);
    // Ids of both kinds, read while every right is held.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
    CAlarmQueryCond cond;
    // One record of each kind is enough, as only its id is needed.
    cond.nCount = 1;
    unsigned int total = 0;
    std::list<CFaceRecordLogInfo> alarms, passes;
    QCOMPARE(Svc()->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, total, alarms), 0);
    QCOMPARE(Svc()->FaceAlarmGetElement(cond, FACE_RECORD_PASS, total, passes), 0);
    QVERIFY(!alarms.empty() && !passes.empty());

    // Replaces the role's whole list, so rights not named in the row are gone.
    QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(permissions.begin(), permissions.end())), 0);
    std::list<CFaceRecordLogInfo> lst;
    QCOMPARE(Svc()->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, total, lst), alarmSearch);
    QCOMPARE(Svc()->FaceAlarmGetElement(cond, FACE_RECORD_PASS, total, lst), passSearch);
    CPicFile pic;
    // Uses the id read earlier: under "realtime only" the search is refused while the picture must
    // still come.
    QCOMPARE(Svc()->FaceGetBigPicSingle(alarms.front().lId, FACE_IMAGE_ALARM, pic), alarmPicture);
    QCOMPARE(Svc()->FaceGetBigPicSingle(passes.front().lId, FACE_IMAGE_PASS, pic), passPicture);
    // Gives all the rights back, because the tests that follow search on the same site.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
}

void tst_FaceRecordPage::alarmCardsFillTheWidth_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::newRow("match, 1440") << 0 << 1440;
    QTest::newRow("match, 1920") << 0 << 1920;
    // Not match cards are checked too, since their column count is calculated for their own kind.
    QTest::newRow("not match, 1440") << 1 << 1440;
}

// The alarm cards fill the table's width: as many columns as fit, and
// less than one card's width left over.
void tst_FaceRecordPage::alarmCardsFillTheWidth()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    FaceRecordForm page;
    page.resize(width, 900);
    // Shown before the search, so that the table is laid out at its real width when the cards are
    // placed.
    page.show();
    page.ResetPage();
    QSignalSpy done(&page, &FaceRecordPage::sig_searchDone);
    const QList<QPushButton*> quick = page.findChildren<QPushButton*>(QStringLiteral("QuickSearchBtn"));
    // Widens the search to 30 days, so that there are cards to measure.
    QTest::mouseClick(quick.at(2), Qt::LeftButton);
    page.findChild<QComboBox*>(QStringLiteral("comboAralmType"))->setCurrentIndex(kind);
    page.on_queryBtn_clicked();
    QVERIFY(Searched(done));
    PicTableWidget* pTable = page.Table();
    // Must hold before the next line, which takes the card in the first cell without a null check.
    QVERIFY(Tiles(pTable) > 0);
    const int nCard = pTable->cellWidget(0, 0)->width();
    // Adds up the real column widths in place of columns times card width, so any spacing in the
    // columns is counted.
    int nUsed = 0;
    for (int c = 0; c < pTable->columnCount(); ++c)
        nUsed += pTable->columnWidth(c);
    const int nView = pTable->viewport()->width();
    // With a view of 1400 and cards and columns of 340, four columns use 1360 and leave 40, which
    // passes. Three would leave 380, room for another card, and five would need 1700, more than
    // the view has.
    QVERIFY2(nUsed <= nView && nView - nUsed < nCard,
             qPrintable(QStringLiteral("%1 of %2, cards of %3, %4 columns").arg(nUsed).arg(nView).arg(nCard)
                            .arg(pTable->columnCount())));
}

// The pages are widgets, so this test needs a full application object.
QTEST_MAIN(tst_FaceRecordPage)
#include "tst_face_recordpage.moc"
