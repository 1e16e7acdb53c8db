// The member page on the service: showing a library, the conditions it
// sends, paging with its clamps, checks across the two views and with
// filtered rows, the notices it follows (their id lists copied), member and
// library deletion with their questions, and the selection mode.
#include "face/lib/customtreemodel.h"
#include "face/lib/face_customproperty.h"
#include "face/lib/face_exportmember.h"
#include "face/lib/face_liblist.h"
#include "face/lib/face_libform.h"
#include "face/lib/face_libmembermodel.h"
#include "face/lib/face_libmemberview.h"
#include "face/lib/face_showpicturewdt.h"
#include "trees/treeitem.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/pictures/pictablewidget.h"

#include "tests/face/face_test_site.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace face_test;

namespace {

// Finds a widget of the form by its object name, at any depth. A miss is logged with the name and
// gives null; the callers use the result at once, so the names must match those in the form.
template<typename T>
T* child(QObject* pParent, const char* pszName)
{
    T* p = pParent->findChild<T*>(QLatin1String(pszName));
    if (!p)
        qWarning("no child %s", pszName);
    return p;
}

} // namespace

// Each test starts with a new site, a library of 70 members and a page that has just been reset.
// Show() picks a library, the slots are called directly as the widgets would call them, and the
// outcome is read from labels, buttons and the member list. Whether the page queried is made
// visible by letting FaceQueryLib fail: a query then leaves a notice. MessageBoxWatcher answers
// the questions and records their texts.
class tst_FaceLibForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resetShowsNothing();
    void conditions_data();
    void conditions();
    void paging_data();
    void paging();
    void noMatchesDisablesPaging();
    void typedPageClamped_data();
    void typedPageClamped();
    void samePageQueriesNothing();
    void pageSizeGoesToPageOne();
    void nameAndGenderNarrow();
    void checksSurviveModeSwitch();
    void headerChecksVisibleRows();
    void checkedMembersKeepWholeIds();
    void memberNotices_data();
    void memberNotices();
    void libraryNoticeDuringImport();
    void rowDeleteAsksAndDeletes();
    void deleteButtonNeedsChecks();
    void inUseLibraryAsksFirst();
    void rootClearRefusedWhileInUse();
    void removeNotOfferedOnRoot();
    void deleteLibrary_data();
    void deleteLibrary();
    void resetKeepsRenamedAttribute();
    void selectionMode();
    void selectionGuard();
    void exportHoldsTheMembersFound();
    void importRefusedWhileInUse();

private:
    // Shows lib in the page (as a press in the tree would).
    void Show(qint64 lLibId);
    QString Text(const char* pszLabel) { return child<QLabel>(m_pForm, pszLabel)->text(); }
    bool Enabled(const char* pszButton) { return child<QPushButton>(m_pForm, pszButton)->isEnabled(); }
    void TypePage(const QString& strPage);

    Site m_site;
    FaceLibForm* m_pForm = nullptr;
    // The library of 70 members; init() creates it anew for each test.
    qint64 m_lLib = -1;
};

void tst_FaceLibForm::initTestCase()
{
    // Registered under this very name, so that signals naming the type this way can be queued or
    // recorded.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
}

void tst_FaceLibForm::init()
{
    // Restarted for each test, since many of them delete members or libraries.
    QCOMPARE(m_site.Start(), 0);
    m_lLib = AddLib(QStringLiteral("Seventy"));
    // Id 1 is the root library, so a newly added one must be above it.
    QVERIFY(m_lLib > 1);
    // At 16 members a page, 70 give five pages: four full ones and a last one of 6. Many of the
    // expected numbers below rest on this.
    QCOMPARE(svc_test::SeedFaceMembers(m_lLib, 70, 4), 0);
    m_pForm = new FaceLibForm;
    m_pForm->resize(1400, 800);
    m_pForm->ResetPage();
    // Lets the notices of the adding and seeding above pass now; arriving later they could reload
    // the page in the middle of a test.
    Settle();
}

void tst_FaceLibForm::cleanup()
{
    // The form is deleted while the service still runs.
    delete m_pForm;
    m_pForm = nullptr;
    m_site.Stop();
}

void tst_FaceLibForm::Show(qint64 lLibId)
{
    m_pForm->OnQueryLib(lLibId);
}

// setText() does not count as finished editing, so the page's handler is called by hand after it.
void tst_FaceLibForm::TypePage(const QString& strPage)
{
    auto* pEdit = child<QLineEdit>(m_pForm, "pageEdit");
    pEdit->setText(strPage);
    m_pForm->OnCurrentPageChanged();
}

void tst_FaceLibForm::resetShowsNothing()
{
    // -1 means that no library is chosen.
    QCOMPARE(m_pForm->CurrentLibId(), COMMON_ID(-1));
    QCOMPARE(Text("labelTotal"), QStringLiteral("Total 0"));
    // An empty result still counts as one page; the label does not show "/0".
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/1"));
    for (const char* pszButton : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        QVERIFY2(!Enabled(pszButton), pszButton);
    QVERIFY(m_pForm->Members().isEmpty());
    QCOMPARE(m_pForm->MemberModel()->rowCount(), 0);
}

// In the expected items key 24 is the library, 1 the name, 15 the ID number and 16 the gender.
// Texts go with operator 5, the other two with 0. Fields left empty and the "unlimited" gender add
// no item.
void tst_FaceLibForm::conditions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<QString>("gender"); // object name of the checked radio
    QTest::addColumn<QStringList>("items"); // key:operator:value
    QTest::newRow("library only") << "" << "" << "rabtnunlimit" << QStringList{"24:0:%1"};
    // The condition counts genders from 0: male 0, female 1, unidentified 2. This is not the
    // numbering of the member records, where female is 2.
    QTest::newRow("name and male") << "Li" << "" << "rabtnmale" << QStringList{"24:0:%1", "1:5:Li", "16:0:0"};
    // The percent sign and underscore must go out as typed, without any escaping by the page.
    QTest::newRow("id and female") << "" << "T%_1" << "rabtnfemale" << QStringList{"24:0:%1", "15:5:T%_1", "16:0:1"};
    QTest::newRow("unidentified") << "" << "" << "radioUnidentified" << QStringList{"24:0:%1", "16:0:2"};
}

void tst_FaceLibForm::conditions()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(QString, gender);
    QFETCH(QStringList, items);
    Show(m_lLib);
    child<QLineEdit>(m_pForm, "liNameEdit")->setText(name);
    child<QLineEdit>(m_pForm, "liIDEdit")->setText(idNo);
    child<QRadioButton>(m_pForm, gender.toLatin1().constData())->setChecked(true);
    // The arguments are the page size and the number of members to skip: 24 and 48 ask for the
    // third page of 24.
    const CAlarmQueryCond cond = m_pForm->BuildQueryCond(24, 48);
    QCOMPARE(cond.nCount, 24u);
    QCOMPARE(cond.nStart, 48u);
    QStringList got;
    for (const CAlarmQueryCondItem& item : cond.lstItem)
        got << QStringLiteral("%1:%2:%3").arg(item.nKey).arg(item.nOperator).arg(QString::fromStdString(item.strValue));
    QCOMPARE(got.size(), items.size());
    // Only the first item holds the library id, which is known at run time; the rest are compared
    // as they stand.
    QCOMPARE(got.first(), items.first().arg(m_lLib));
    QCOMPARE(got.mid(1), items.mid(1));
}

// Page p starts at member (p - 1) * 16 + 1, so page 3 shows 33 to 48. Page 5 starts at 65 and ends
// with the total, 70, not with 80.
void tst_FaceLibForm::paging_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("forward");
    QTest::newRow("page 1") << 1 << "1 - 16 Total 70" << false << true;
    QTest::newRow("page 3") << 3 << "33 - 48 Total 70" << true << true;
    QTest::newRow("page 5") << 5 << "65 - 70 Total 70" << true << false;
}

void tst_FaceLibForm::paging()
{
    QFETCH(int, page);
    QFETCH(QString, total);
    QFETCH(bool, backward);
    QFETCH(bool, forward);
    Show(m_lLib);
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/5"));
    // Goes forward one page at a time, so the pages in between are fetched as well.
    for (int i = 1; i < page; ++i)
        m_pForm->on_nextBtn_clicked();
    QCOMPARE(m_pForm->CurrentPage(), page);
    QCOMPARE(Text("labelTotal"), total);
    QCOMPARE(Enabled("FirstPage"), backward);
    QCOMPARE(Enabled("PrevPage"), backward);
    QCOMPARE(Enabled("NextPage"), forward);
    QCOMPARE(Enabled("LastPage"), forward);
    // The last page holds 70 - 4 * 16 = 6 members.
    QCOMPARE(m_pForm->Members().size(), page == 5 ? 6 : 16);
    // Members come id ascending, pages follow each other.
    const qint64 lFirst = m_pForm->Members().first().m_lFaceId;
    // The id list counts from 0: page 3 must begin with entry 32, the 33rd member.
    QCOMPARE(lFirst, MemberIds(m_lLib).at((page - 1) * 16));
    // The ids need more than 32 bits, so an id squeezed into an int anywhere on the way would fail
    // the comparison above.
    QVERIFY(lFirst > (Q_INT64_C(1) << 32));
}

void tst_FaceLibForm::noMatchesDisablesPaging()
{
    Show(m_lLib);
    child<QLineEdit>(m_pForm, "liNameEdit")->setText(QStringLiteral("nobody has this name"));
    // Typing a name does not query; the button does.
    m_pForm->on_btnQuery_clicked();
    QCOMPARE(Text("labelTotal"), QStringLiteral("Total 0"));
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/1"));
    for (const char* pszButton : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
        QVERIFY2(!Enabled(pszButton), pszButton);
}

// With five pages, anything below 1 becomes 1 and anything above 5 becomes 5.
void tst_FaceLibForm::typedPageClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("-3") << "-3" << 1;
    QTest::newRow("99") << "99" << 5;
    QTest::newRow("4") << "4" << 4;
}

void tst_FaceLibForm::typedPageClamped()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    Show(m_lLib);
    m_pForm->on_nextBtn_clicked(); // page 2, so that page 1 means a query
    TypePage(typed);
    // The edit box must show the page really reached, not the number typed.
    QCOMPARE(child<QLineEdit>(m_pForm, "pageEdit")->text(), QString::number(page));
    QCOMPARE(m_pForm->CurrentPage(), page);
    QCOMPARE(m_pForm->Members().first().m_lFaceId, MemberIds(m_lLib).at((page - 1) * 16));
}

void tst_FaceLibForm::samePageQueriesNothing()
{
    test_notices::Notices notices;
    Show(m_lLib);
    // Set after Show(), whose own query would otherwise use up the failure.
    svc_test::FailOperation("FaceQueryLib", 1, 1);
    TypePage(QStringLiteral("1"));
    QVERIFY(notices.Texts().isEmpty()); // no query, so no failure shown
    TypePage(QStringLiteral("2"));
    QCOMPARE(notices.Texts().size(), 1); // this one queried (and failed)
    // Takes back whatever is left of the failure, so that it cannot reach later calls.
    svc_test::ClearFailures();
}

void tst_FaceLibForm::pageSizeGoesToPageOne()
{
    Show(m_lLib);
    m_pForm->on_nextBtn_clicked();
    m_pForm->on_nextBtn_clicked();
    // The page must be away from 1 first, or the return to page 1 would not show.
    QCOMPARE(m_pForm->CurrentPage(), 3);
    auto* pCombo = child<QComboBox>(m_pForm, "perPageNumberCombo");
    // Setting the index in code does not send activated(), so the slot is called by hand. Index 2
    // means 32 a page: 70 members then fill three pages.
    pCombo->setCurrentIndex(2);
    m_pForm->on_perPageNumberCombo_activated(2);
    QCOMPARE(m_pForm->CurrentPage(), 1);
    QCOMPARE(Text("totalNumberLable"), QStringLiteral("/3"));
    QCOMPARE(Text("labelTotal"), QStringLiteral("1 - 32 Total 70"));
}

void tst_FaceLibForm::nameAndGenderNarrow()
{
    Show(m_lLib);
    int nFemale = 0;
    {
        CAlarmQueryCond cond;
        // More than the 70 members there are, so one reply holds them all.
        cond.nCount = 100;
        cond.lstItem.push_back({24, 0, std::to_string(m_lLib)});
        int nTotal = 0;
        std::list<CFaceInfo> lst;
        QCOMPARE(Svc()->FaceQueryLib(m_lLib, cond, nTotal, lst), 0);
        // In a member record 2 is female, while the query condition sent for the same choice
        // carries 1.
        for (const CFaceInfo& f : lst)
            nFemale += f.m_nGender == 2 ? 1 : 0;
    }
    // There must be both members to keep and members to drop, or the filter would prove nothing.
    QVERIFY(nFemale > 0 && nFemale < 70);
    child<QRadioButton>(m_pForm, "rabtnfemale")->setChecked(true);
    m_pForm->on_btnQuery_clicked();
    QCOMPARE(m_pForm->TotalNum(), nFemale);
    for (const CFaceInfo& f : m_pForm->Members())
        QCOMPARE(f.m_nGender, 2);
    // The name comes from a member already found, so the narrower query has at least one match.
    const std::string strName = m_pForm->Members().first().m_strName;
    child<QLineEdit>(m_pForm, "liNameEdit")->setText(QString::fromStdString(strName));
    m_pForm->on_btnQuery_clicked();
    QVERIFY(m_pForm->TotalNum() >= 1 && m_pForm->TotalNum() <= nFemale);
    m_pForm->on_btnReset_clicked();
    QVERIFY(child<QLineEdit>(m_pForm, "liNameEdit")->text().isEmpty());
    QVERIFY(child<QRadioButton>(m_pForm, "rabtnunlimit")->isChecked());
    QVERIFY(m_pForm->TotalNum() <= nFemale); // reset does not query
}

void tst_FaceLibForm::checksSurviveModeSwitch()
{
    Show(m_lLib);
    const qint64 a = m_pForm->Members().at(1).m_lFaceId;
    const qint64 b = m_pForm->Members().at(4).m_lFaceId;
    // CheckedIds() gives access to the model's own list, so this checks two rows without any
    // clicks.
    m_pForm->MemberModel()->CheckedIds() = {a, b};
    m_pForm->on_btnPic_clicked();
    QVERIFY(m_pForm->IsPictureMode());
    // isVisibleTo() is asked because the form is not shown in this test; isVisible() would be
    // false for every child.
    QVERIFY(m_pForm->PicTable()->isVisibleTo(m_pForm));
    QVERIFY(!m_pForm->MemberView()->isVisibleTo(m_pForm));
    auto* pAll = child<CustomCheck>(m_pForm, "AllChk");
    QVERIFY(pAll->isVisibleTo(m_pForm));
    QCOMPARE(m_pForm->PicTable()->columnCount(), 8);
    // Sixteen members in eight columns make two rows.
    QCOMPARE(m_pForm->PicTable()->rowCount(), 2);
    QList<COMMON_ID> ids;
    m_pForm->PicTable()->GetCheckedIds(ids);
    QCOMPARE(ids, (QList<COMMON_ID>{a, b}));
    // Two of sixteen are checked, so the box for all must stay off.
    QVERIFY(!pAll->isChecked());
    m_pForm->PicTable()->CheckAll(true);
    // The handler brings the box for all into line with the tiles; it is called directly here.
    m_pForm->OnPicCheckStateChanged();
    QVERIFY(pAll->isChecked());
    m_pForm->on_btnTable_clicked();
    QVERIFY(!pAll->isVisibleTo(m_pForm));
    // Going back to the table carries the checks over into the model: all 16 of the page, the two
    // from before included.
    QCOMPARE(m_pForm->MemberModel()->CheckedIds().size(), 16);
    // A query clears the checks in either mode.
    m_pForm->on_nextBtn_clicked();
    QVERIFY(m_pForm->MemberModel()->CheckedIds().isEmpty());
}

void tst_FaceLibForm::headerChecksVisibleRows()
{
    Show(m_lLib);
    // Filtering by one member's ID number leaves a single visible row, while the page still holds
    // 16 members.
    m_pForm->MemberModel()->Filter(QString::fromStdString(m_pForm->Members().at(3).m_strIdNo));
    m_pForm->OnCheckAll(1); // other sections do nothing
    QVERIFY(m_pForm->MemberModel()->CheckedIds().isEmpty());
    m_pForm->OnCheckAll(0);
    // Only the row left by the filter is checked; the 15 hidden ones stay out.
    QCOMPARE(m_pForm->MemberModel()->CheckedIds(), QList<qint64>{m_pForm->Members().at(3).m_lFaceId});
    m_pForm->MemberModel()->Filter(QString());
    // With one of the 16 visible rows checked, the header completes the selection. It clears the
    // checks only when all visible rows have them, as the next press shows.
    m_pForm->OnCheckAll(0);
    QCOMPARE(m_pForm->MemberModel()->CheckedIds().size(), 16);
    m_pForm->OnCheckAll(0);
    QVERIFY(m_pForm->MemberModel()->CheckedIds().isEmpty());
}

void tst_FaceLibForm::checkedMembersKeepWholeIds()
{
    Show(m_lLib);
    const qint64 lId = m_pForm->Members().at(2).m_lFaceId;
    // Without high bits the two ids below would be the same number. For example 4294967298, which
    // is 2^32 + 2, cut to its low 32 bits is 2.
    QVERIFY(lId > (Q_INT64_C(1) << 32));
    // An id equal in its low 32 bits must not match.
    m_pForm->MemberModel()->CheckedIds() = {lId, lId & 0xffffffff};
    QList<CFaceInfo> lst;
    m_pForm->GetCheckedMembers(lst);
    QCOMPARE(lst.size(), 1);
    QCOMPARE(lst.first().m_lFaceId, lId);
    m_pForm->UncheckAll();
    // The list still holds the member from the first call, so this also checks that old contents
    // do not stay in it.
    m_pForm->GetCheckedMembers(lst);
    QVERIFY(lst.isEmpty());
}

// A changed member (90, kind 1) matters only if it is on the page, an added one (90, kind 0) only
// if the root is shown. A library notice (91) matters for the library shown, or for any listed one
// under the root, where the page number is kept. Code 95 reloads in any case, 89 never here.
void tst_FaceLibForm::memberNotices_data()
{
    QTest::addColumn<bool>("root");     // the root shown, else the library
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");      // lParam2
    QTest::addColumn<int>("listed");    // 0 nothing, 1 a member on the page, 2 one not on it, 3 the library, 4 another
    QTest::addColumn<int>("effect");    // 0 nothing, 1 reload from page 1, 2 the current page again
    QTest::newRow("90 changed, on the page") << false << 90 << 1 << 1 << 1;
    QTest::newRow("90 changed, not on the page") << false << 90 << 1 << 2 << 0;
    QTest::newRow("90 changed, empty list") << false << 90 << 1 << 0 << 0;
    QTest::newRow("90 added, library shown") << false << 90 << 0 << 1 << 0;
    QTest::newRow("90 added, root shown") << true << 90 << 0 << 0 << 1;
    QTest::newRow("91 the shown library") << false << 91 << 0 << 3 << 1;
    QTest::newRow("91 another library") << false << 91 << 0 << 4 << 0;
    QTest::newRow("91 anything, root shown") << true << 91 << 0 << 4 << 2;
    QTest::newRow("91 empty list, root shown") << true << 91 << 0 << 0 << 0;
    QTest::newRow("95 tasks") << false << 95 << 0 << 0 << 1;
    QTest::newRow("89 attributes") << false << 89 << 0 << 0 << 0;
}

void tst_FaceLibForm::memberNotices()
{
    QFETCH(bool, root);
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(int, listed);
    QFETCH(int, effect);
    test_notices::Notices notices;
    // The root library has id 1.
    const qint64 lShown = root ? 1 : m_lLib;
    Show(lShown);
    m_pForm->on_nextBtn_clicked(); // page 2: a reload goes back to page 1
    const qint64 lOnPage = m_pForm->Members().at(5).m_lFaceId;
    // The first member of the library is on page 1, so it is not among those of page 2, which is
    // shown.
    const qint64 lOffPage = MemberIds(m_lLib).first();
    // Indexed by the "listed" column, with 0 as a filler for the empty list. The last value is an
    // id that is not the library shown.
    const qint64 values[5] = {0, lOnPage, lOffPage, lShown, 987654321};
    // Any query now fails visibly.
    svc_test::FailOperation("FaceQueryLib", 1, 1);
    {
        // The list lives on this stack only for the callback's time.
        std::list<qint64> payload;
        if (listed != 0)
            payload.push_back(values[listed]);
        // Codes 90 and 91 carry the address of an id list in their first parameter; the others get
        // 0 here.
        const bool bList = code == 90 || code == 91;
        svc_test::InjectEvent(CEventBean(code, bList ? reinterpret_cast<qint64>(&payload) : 0, kind, 0),
                              EVENT_GROUP_FACE_LIB);
        // The callback must have run before the block ends, since the list it is given dies there.
        svc_test::WaitForEvents();
        payload.assign(4, 0); // what the page copied must not change with it
    }
    // Only now does the page do its own part, with the ids it kept; had it kept the address, it
    // would find zeros or a dead list.
    Settle();
    svc_test::ClearFailures();
    // A query fails and leaves exactly one notice, so the number of notices tells whether the page
    // queried.
    QCOMPARE(notices.Texts().size(), effect == 0 ? 0 : 1);
    // Tells the two kinds of reload apart: from page 1, or the same page 2 again. The page number
    // moves even though the query fails.
    QCOMPARE(m_pForm->CurrentPage(), effect == 1 ? 1 : 2);
}

void tst_FaceLibForm::libraryNoticeDuringImport()
{
    Show(m_lLib);
    m_pForm->on_nextBtn_clicked();
    // The first flag says that an import is running, the second that a reload is due. While the
    // first is set, reloads wait.
    m_pForm->OnRefreshLater(true, false);
    // This list lives until the end of the test, so the events below need no extra waiting.
    std::list<qint64> payload{m_lLib};
    svc_test::InjectEvent(CEventBean(91, reinterpret_cast<qint64>(&payload), 0, 0), EVENT_GROUP_FACE_LIB);
    // Either of these two notices alone would send the page back to 1 if no import were running.
    svc_test::InjectEvent(CEventBean(95, -1, 0, -1), EVENT_GROUP_FACE_TASK);
    Settle();
    QCOMPARE(m_pForm->CurrentPage(), 2); // held back
    // The import is over and a reload is due: the page goes back to 1 at once, without Settle().
    m_pForm->OnRefreshLater(false, true);
    QCOMPARE(m_pForm->CurrentPage(), 1);
    // With the root shown, 91 refreshes the current page even meanwhile.
    Show(1);
    m_pForm->on_nextBtn_clicked();
    const QList<CFaceInfo> before = m_pForm->Members();
    m_pForm->OnRefreshLater(true, false);
    svc_test::InjectEvent(CEventBean(91, reinterpret_cast<qint64>(&payload), 0, 0), EVENT_GROUP_FACE_LIB);
    Settle();
    // Under the root the refresh keeps the page number, so members showing up during an import do
    // not throw the user back to page 1.
    QCOMPARE(m_pForm->CurrentPage(), 2);
    QCOMPARE(m_pForm->Members().size(), before.size());
}

void tst_FaceLibForm::rowDeleteAsksAndDeletes()
{
    Show(m_lLib);
    const qint64 lId = m_pForm->Members().at(0).m_lFaceId;
    {
        // Answers "No". The block ends this watcher before the one that answers "Yes" is made.
        MessageBoxWatcher no(false);
        m_pForm->OnDelMember(0);
        QCOMPARE(no.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
    }
    QCOMPARE(m_pForm->TotalNum(), 70);
    MessageBoxWatcher yes(true);
    m_pForm->OnDelMember(40); // a row the page has not: nothing
    QVERIFY(yes.texts.isEmpty());
    // This slot takes a member id, where OnDelMember() takes a row of the page.
    m_pForm->slot_OnDelFaceInfo(lId);
    QCOMPARE(yes.texts.size(), 1);
    Settle(); // the notice reloads the page
    QCOMPARE(m_pForm->TotalNum(), 69);
    QVERIFY(!MemberIds(1).contains(lId)); // deleted everywhere
}

void tst_FaceLibForm::deleteButtonNeedsChecks()
{
    test_notices::Notices notices;
    Show(m_lLib);
    m_pForm->on_btnDel_clicked();
    // Without a check there is only this hint, and nothing is deleted.
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select at least one item.")});
    const QList<qint64> ids{m_pForm->Members().at(0).m_lFaceId, m_pForm->Members().at(1).m_lFaceId,
                            m_pForm->Members().at(2).m_lFaceId};
    m_pForm->MemberModel()->CheckedIds() = ids;
    m_pForm->on_btnDel_clicked(); // not in use: no question
    Settle();
    // 70 less the three deleted.
    QCOMPARE(m_pForm->TotalNum(), 67);
    // Remove takes members out of the library only.
    const qint64 lOne = m_pForm->Members().at(0).m_lFaceId;
    // The reload has changed the page and cleared the checks, so a member is picked anew.
    m_pForm->MemberModel()->CheckedIds() = {lOne};
    m_pForm->on_btnRemove_clicked();
    Settle();
    QCOMPARE(m_pForm->TotalNum(), 66);
    // The root holds the members of the other libraries as well, so a removed member must still be
    // found there.
    QVERIFY(MemberIds(1).contains(lOne));
}

// "Delete" with three members checked in a library a task uses: the
// in-use question first; "No" deletes nothing, "Yes" deletes the three
// without another question. A row's delete asks the same question first.
void tst_FaceLibForm::inUseLibraryAsksFirst()
{
    const QString strInUse = QStringLiteral(
        "This library is already in use, and operations (add, delete, import, remove) to its member(s) will be "
        "synced to the library on the monitoring device and affect the related monitoring task(s). Continue?");
    const qint64 lWatch = LibByName(QStringLiteral("Watch List"));
    // The questions below come only for a library that a monitoring task uses.
    QVERIFY(Svc()->isFaceLibMonitor(lWatch));
    Show(lWatch);
    const int nBefore = m_pForm->TotalNum();
    // Four members are deleted in all: three by the button and one by its row.
    QVERIFY(nBefore >= 4);
    const QList<qint64> ids{m_pForm->Members().at(0).m_lFaceId, m_pForm->Members().at(1).m_lFaceId,
                            m_pForm->Members().at(2).m_lFaceId};
    m_pForm->MemberModel()->CheckedIds() = ids;
    {
        MessageBoxWatcher no(false);
        m_pForm->on_btnDel_clicked();
        QCOMPARE(no.texts, QStringList{strInUse});
    }
    Settle();
    // "No" must leave the members as they were; the checks stay too, so the next press works on
    // the same three.
    QCOMPARE(m_pForm->TotalNum(), nBefore);
    {
        MessageBoxWatcher yes(true);
        m_pForm->on_btnDel_clicked();
        QCOMPARE(yes.texts, QStringList{strInUse});
    }
    Settle();
    QCOMPARE(m_pForm->TotalNum(), nBefore - 3);
    {
        MessageBoxWatcher no(false);
        m_pForm->OnDelMember(0);
        // "No" to the first question ends the matter; the question about the deletion itself does
        // not follow.
        QCOMPARE(no.texts, QStringList{strInUse});
    }
    MessageBoxWatcher yes(true);
    m_pForm->OnDelMember(0);
    // A row's delete asks twice here, the in-use question first. The button above asked only once
    // for its three members.
    QCOMPARE(yes.texts, (QStringList{strInUse, QStringLiteral("Are you sure you want to delete it?")}));
    Settle();
    QCOMPARE(m_pForm->TotalNum(), nBefore - 4);
}

// The service refuses to empty the root while a task uses some of its
// members; the page shows the refusal and deletes nothing.
void tst_FaceLibForm::rootClearRefusedWhileInUse()
{
    test_notices::Notices notices;
    const int nBefore = LibInfo(1).m_nFaceCount;
    m_pForm->slot_OnDelLib(1);
    QCOMPARE(notices.Texts().size(), 1);
    QCOMPARE(LibInfo(1).m_nFaceCount, nBefore);
    // With all tasks switched off, nothing holds the members any more and the same call goes
    // through.
    QVERIFY(SetAllTasks(0));
    m_pForm->slot_OnDelLib(1);
    // The root itself stays: it can still be read and has simply become empty.
    QCOMPARE(LibInfo(1).m_nFaceCount, 0);
}

void tst_FaceLibForm::removeNotOfferedOnRoot()
{
    // The form has to be shown, because isVisible() is false for children of a hidden window.
    m_pForm->show();
    Show(1);
    QVERIFY(!child<QPushButton>(m_pForm, "btnRemove")->isVisible());
    QVERIFY(child<QPushButton>(m_pForm, "btnDel")->isVisible());
    Show(m_lLib);
    QVERIFY(child<QPushButton>(m_pForm, "btnRemove")->isVisible());
    for (const char* pszButton : {"btnBatchAdd", "btnWipeIn", "btnImport", "btnBatchExport", "btnDownload"})
        QVERIFY2(child<QPushButton>(m_pForm, pszButton)->isVisible(), pszButton);
}

// The question is about the members only. "No" keeps them in the root, but the library is deleted
// in all three rows.
void tst_FaceLibForm::deleteLibrary_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("membersGone");
    // No members means no ids to look for, so the last column has no effect in this row.
    QTest::newRow("empty: no question") << 0 << true << 0 << false;
    QTest::newRow("with faces, No keeps them") << 3 << false << 1 << false;
    QTest::newRow("with faces, Yes deletes them") << 3 << true << 1 << true;
}

void tst_FaceLibForm::deleteLibrary()
{
    QFETCH(int, members);
    QFETCH(bool, answer);
    QFETCH(int, questions);
    QFETCH(bool, membersGone);
    const qint64 lLib = AddLib(QStringLiteral("Doomed"));
    if (members)
        QCOMPARE(svc_test::SeedFaceMembers(lLib, members, 9), 0);
    // Read before the deletion, as the library cannot be asked for its members afterwards.
    const QList<qint64> ids = MemberIds(lLib);
    MessageBoxWatcher watcher(answer);
    m_pForm->slot_OnDelLib(lLib);
    QCOMPARE(watcher.texts.size(), questions);
    CFaceLibInfo lib;
    // An error code is what is wanted here: the library must be gone whatever the answer was.
    QVERIFY(Svc()->FaceGetLibInfo(lLib, lib) != 0);
    const QList<qint64> root = MemberIds(1);
    for (qint64 lId : ids)
        QCOMPARE(!root.contains(lId), membersGone);
}

void tst_FaceLibForm::resetKeepsRenamedAttribute()
{
    CCustomProperty p;
    // Attribute 2 gets a name and is switched on. A reset that wrote default attributes would undo
    // both.
    QCOMPARE(Svc()->FaceGetPropertyInfo(2, p), 0);
    p.m_strName = "Employee No.";
    p.m_nEnable = 1;
    QCOMPARE(Svc()->FaceEditProperty(p), 0);
    m_pForm->ResetPage();
    QCOMPARE(Svc()->FaceGetPropertyInfo(2, p), 0);
    QCOMPARE(p.m_strName, std::string("Employee No."));
    QCOMPARE(p.m_nEnable, 1);
    // The panel takes the new name from the service's notice, so this must pass before its rows
    // are read.
    Settle();
    CustomTreeModel* pModel = m_pForm->PropertyPanel()->Model();
    QCOMPARE(pModel->rowCount(), 5);
    // The demo's attribute 3 kept its initial label and is off: shown as
    // "Custom Attribute 3", grey, with the enable button.
    const QModelIndex third = pModel->index(2, 0);
    QCOMPARE(TreeModel::ItemOf(third)->Record().varId.toLongLong(), qint64(3));
    QCOMPARE(pModel->data(third, Qt::DisplayRole).toString(), QStringLiteral("Custom Attribute 3"));
    QCOMPARE(pModel->data(third, Qt::ForegroundRole).value<QColor>(), QColor(0x66, 0x66, 0x66));
    QCOMPARE(TreeModel::ItemOf(third)->GetButtons().at(1).first, int(FaceCustomProperty::BTN_ENABLE));
    const QModelIndex second = pModel->index(1, 0);
    QCOMPARE(pModel->data(second, Qt::DisplayRole).toString(), QStringLiteral("Employee No."));
    QVERIFY(pModel->data(second, Qt::ForegroundRole).value<QColor>() != QColor(0x66, 0x66, 0x66));
    QCOMPARE(TreeModel::ItemOf(second)->GetButtons().at(1).first, int(FaceCustomProperty::BTN_DISABLE));
}

void tst_FaceLibForm::selectionMode()
{
    // Set before anything is shown, as a dialog that only picks members would use the page.
    m_pForm->SetManageMode(false);
    m_pForm->show();
    Show(m_lLib);
    QVERIFY(!child<QFrame>(m_pForm, "frame_Attribute")->isVisible());
    QVERIFY(!child<QPushButton>(m_pForm, "btnDel")->isVisible());
    QVERIFY(m_pForm->MemberView()->isColumnHidden(10));
    QVERIFY(!m_pForm->LibList()->IsManageMode());
    m_pForm->on_btnPic_clicked();
    // The cast gives null if the first cell holds no picture tile, so a missing tile fails here
    // and not at its buttons.
    auto* pTile = qobject_cast<FaceShowPictrueWdt*>(m_pForm->PicTable()->cellWidget(0, 0));
    QVERIFY(pTile);
    QVERIFY(!pTile->EditButton()->isVisible());
    QVERIFY(!pTile->DelButton()->isVisible());
}

void tst_FaceLibForm::selectionGuard()
{
    m_pForm->SetManageMode(false);
    Show(m_lLib);
    // One check is enough to bring up the question. A query clears the checks, so in selection
    // mode leaving the page could lose the user's choice.
    m_pForm->MemberModel()->CheckedIds() = {m_pForm->Members().at(0).m_lFaceId};
    {
        MessageBoxWatcher cancel(false);
        m_pForm->on_nextBtn_clicked();
        // The texts add up in one watcher: one question for the button, a second for the typed
        // page.
        QCOMPARE(cancel.texts.size(), 1);
        TypePage(QStringLiteral("3"));
        QCOMPARE(cancel.texts.size(), 2);
        QCOMPARE(child<QLineEdit>(m_pForm, "pageEdit")->text(), QStringLiteral("1")); // the shown page stays
    }
    QCOMPARE(m_pForm->CurrentPage(), 1);
    // Cancelling keeps the check as well as the page.
    QCOMPARE(m_pForm->MemberModel()->CheckedIds().size(), 1);
    MessageBoxWatcher ok(true);
    m_pForm->on_nextBtn_clicked();
    QCOMPARE(m_pForm->CurrentPage(), 2);
    // After "OK" the page moves on and the choice is given up.
    QVERIFY(m_pForm->MemberModel()->CheckedIds().isEmpty());
}

// The two tests defined further down are run as well: they are slots declared in the class, and
// their place in the file does not matter.
QTEST_MAIN(tst_FaceLibForm)
#include "tst_face_libform.moc"

void tst_FaceLibForm::exportHoldsTheMembersFound()
{
    Show(m_lLib);
    child<QRadioButton>(m_pForm, "rabtnfemale")->setChecked(true);
    // The export follows the query, so the gender must be queried and not only chosen.
    m_pForm->on_btnQuery_clicked();
    const int nFemale = m_pForm->TotalNum();
    QVERIFY(nFemale > 0 && nFemale < 70);
    QTemporaryDir dir;
    const QString strFile = dir.filePath("faces.csv");
    // Only starts the export; a thread writes the file, which is why the next line waits for it.
    QVERIFY(m_pForm->StartExport(strFile));
    QTRY_VERIFY_WITH_TIMEOUT(!m_pForm->ExportThread()->IsExporting(), 20000);
    // Only a successful export leaves the file.
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // With 30 members found, for example, there are 32 parts: the header, 30 lines and an empty
    // last one.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Header, one line per member found, the empty rest after the last CR LF.
    QCOMPARE(lines.size(), nFemale + 2);
    // GenderText() takes the number used in member records, so 2 is female.
    const QByteArray female = FaceLibForm::GenderText(2).toUtf8();
    // Starts at 1 to pass over the header. The commas on both sides make the text match a whole
    // field.
    for (int i = 1; i <= nFemale; ++i)
        QVERIFY2(lines.at(i).contains("," + female + ","), lines.at(i).constData());
}

void tst_FaceLibForm::importRefusedWhileInUse()
{
    std::list<CFaceTaskInfo> lst;
    Svc()->FaceGetTaskListAll(lst);
    if (lst.empty())
        QSKIP("the demo site has no monitoring task");
    // The tasks are switched on so that at least one library counts as in use.
    QVERIFY(SetAllTasks(1));
    Settle();
    qint64 lInUse = -1;
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetAllLib(libs);
    // Takes the last library in use. The root is left out, as the test is about an ordinary
    // library.
    for (const CFaceLibInfo& lib : libs) {
        if (lib.m_lLibId != 1 && Svc()->isFaceLibMonitor(lib.m_lLibId))
            lInUse = lib.m_lLibId;
    }
    QVERIFY(lInUse > 1);
    Show(lInUse);
    MessageBoxWatcher watcher;
    m_pForm->on_btnImport_clicked();
    QCOMPARE(watcher.texts,
             QStringList{QStringLiteral("This face library is in use for monitoring and cannot be edited.")});
    // The refusal comes before the import dialog is made, so none may exist below the form.
    QVERIFY(!m_pForm->findChild<QDialog*>(QStringLiteral("FaceImportDlg")));
}
