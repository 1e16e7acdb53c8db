// The blacklist tab and its dialog: numbers trimmed and checked before
// sending, an unknown type kept, the keyword filter, deletes of shown
// checked rows only with ids beyond 32 bits, reloads on notice 87 only.

#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_visitorcfg.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "trees/searchedit.h"
#include "widgets/inputs/cbxidtype.h"
#include "widgets/tables/customtablewdt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 4294967299; cut to 32 bits it would read 3, so an id narrowed on its way through the tab or the
// dialog no longer compares equal.
constexpr qint64 kBig = (qint64(1) << 32) + 3;

// Reads the service, not the table, so a test sees what was really saved. Type 2 with number P1
// reads "2:P1"; the order is the service's own, and the tests compare it unsorted.
QStringList stored()
{
    QList<CAcsBlackListInfo> lst;
    CServiceManager::GetInstance()->AcsGetBlackListList(lst);
    QStringList out;
    for (const CAcsBlackListInfo& b : lst)
        out << QStringLiteral("%1:%2").arg(b.nIdType).arg(QString::fromStdString(b.strIdNo));
    return out;
}

void clearAll()
{
    QList<CAcsBlackListInfo> lst;
    CServiceManager::GetInstance()->AcsGetBlackListList(lst);
    std::list<CBatchTaskResult> items;
    for (const CAcsBlackListInfo& b : lst) {
        CBatchTaskResult r;
        r.lId = b.uId;
        items.push_back(r);
    }
    // With nothing stored the service gets no delete call at all.
    if (!items.empty())
        CServiceManager::GetInstance()->AcsDeletePersonBlackList(items);
}

// The service writes the new id into b, so uId is read after the call has returned 0. A refusal
// gives -1, which fails the callers' "> 0" checks.
qint64 add(int type, const char* number)
{
    CAcsBlackListInfo b;
    b.nIdType = type;
    b.strIdNo = number;
    return CServiceManager::GetInstance()->AcsAddPersonBlackList(b) == 0 ? b.uId : -1;
}

} // namespace

// The tests share one running service through its singleton, so what one test stores would be seen
// by the next; init() empties the list before each data row.
class tst_AccessctrlBlackList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    // Runs while m_dir still exists, so the service stops before its directory is removed.
    void cleanupTestCase() { demo_service::Drop(); }
    // With the last id set to kBig - 1, the first entry a test adds gets kBig. The wait lets the
    // notices of the deletes pass before a test builds its widgets.
    void init()
    {
        clearAll();
        QCOMPARE(svc_test::SetAcsLastId(QStringLiteral("acs_blacklist"), kBig - 1), 0);
        QVERIFY(svc_test::WaitForEvents());
    }

    void dialogSave_data()
    {
        // A position in the type box, not the stored type: position 1 is saved as type 2, see the
        // passport row.
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("notice");
        QTest::newRow("ID card trimmed") << 0 << " 123 " << true << QStringList{"0:123"} << "";
        QTest::newRow("passport") << 1 << "P1" << true << QStringList{"2:P1"} << "";
        QTest::newRow("empty") << 0 << "" << false << QStringList{} << "Please enter the ID number.";
        QTest::newRow("spaces only") << 0 << "   " << false << QStringList{} << "Please enter the ID number.";
        QTest::newRow("33 characters") << 0 << QString(33, 'x') << false << QStringList{}
                                       << "The ID number may have at most 32 characters.";
        // The limit counts the number, not the spaces typed inside it.
        QTest::newRow("32 characters spaced") << 0 << "1234 5678 9012 3456 7890 1234 5678 9012" << true
                                              << QStringList{"0:12345678901234567890123456789012"} << "";
        // The number is put on the list by dialogSave() beforehand; the one entry left shows that
        // no second one was added.
        QTest::newRow("listed already") << 0 << "777" << false << QStringList{"0:777"}
                                        << "The visitor is already on the blacklist.";
    }
    void dialogSave()
    {
        QFETCH(int, typeIndex);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QStringList, after);
        QFETCH(QString, notice);
        // Picked by the row's tag, so renaming that row would drop the entry it depends on and the
        // save would go through.
        if (QByteArray(QTest::currentDataTag()) == "listed already")
            QVERIFY(add(0, "777") > 0);
        test_notices::Notices notices;
        AccessctrlBlackListDetail dlg;
        dlg.TypeBox()->setCurrentIndex(typeIndex);
        dlg.NumberEdit()->setText(typed);
        dlg.OkButton()->click();
        // The dialog is clicked without exec(). Its result starts as Rejected, so a refused save
        // leaves it unchanged.
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        QCOMPARE(stored(), after);
        if (!notice.isEmpty())
            QVERIFY2(notices.Texts().join('|').contains(notice), qPrintable(notices.Texts().join('|')));
    }

    // Type 7 has no entry in the box. The box shows no choice, and saving has to write back the 7
    // that came in with SetInfo() instead of a value taken from the box.
    void editKeepsUnknownType()
    {
        const qint64 id = add(7, "X9");
        QCOMPARE(id, kBig);
        AccessctrlBlackListInfo tab;
        tab.ResetList();
        CAcsBlackListInfo info;
        QVERIFY(tab.RowEntry(0, info));
        QCOMPARE(info.uId, kBig);
        QCOMPARE(tab.Table()->item(0, 1)->text(), QStringLiteral("Other"));
        AccessctrlBlackListDetail dlg;
        dlg.SetInfo(info);
        QCOMPARE(dlg.TypeBox()->currentIndex(), -1);
        // A changed number proves that the save took place, and the single entry afterwards that
        // it replaced the old one.
        dlg.NumberEdit()->setText(QStringLiteral(" X10"));
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(stored(), QStringList{"7:X10"});
    }

    void filterAndDelete_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("headerCheck");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("no keyword, all checked") << "" << true << QStringList{};
        // "pass" is in none of the numbers; P33 is found through the text of its type, and the two
        // ID card entries stay.
        QTest::newRow("keyword hides checked rows") << "pass" << true << QStringList{"0:111", "0:222"};
        QTest::newRow("number keyword") << "22" << true << QStringList{"0:111", "2:P33"};
    }
    void filterAndDelete()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, headerCheck);
        QFETCH(QStringList, left);
        // Added in the order in which the expected lists name them.
        QVERIFY(add(0, "111") > 0);
        QVERIFY(add(0, "222") > 0);
        QVERIFY(add(2, "P33") > 0);
        AccessctrlBlackListInfo tab;
        tab.ResetList();
        QCOMPARE(tab.Table()->rowCount(), 3);
        // Rows checked before the filter is typed stay checked but hidden.
        for (int row = 0; row < 3; ++row)
            tab.Table()->SetRowChecked(row, true);
        tab.OnFilterSlot(keyword);
        if (headerCheck) {
            tab.Table()->CheckAllTableRow(0); // all shown checked: unchecks them
            tab.Table()->CheckAllTableRow(0); // and checks them again
        }
        // Has to exist before the delete, since the question is answered while that call is
        // running.
        MessageBoxWatcher yes(true);
        tab.OnBtnDelBlackList();
        QCOMPARE(stored(), left);
    }

    // Two ways to delete nothing: with no row checked a notice comes instead of a question, and
    // with a checked row the question is answered with no.
    void deleteNothingChecked()
    {
        QVERIFY(add(0, "111") > 0);
        AccessctrlBlackListInfo tab;
        tab.ResetList();
        test_notices::Notices notices;
        tab.OnBtnDelBlackList();
        QCOMPARE(notices.Texts(), QStringList{"Please select at least one item."});
        tab.Table()->SetRowChecked(0, true);
        MessageBoxWatcher no(false);
        tab.OnBtnDelBlackList();
        QCOMPARE(stored(), QStringList{"0:111"});
    }

    void notices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reloads");
        // 86 and 88 are the direct neighbours of 87, so a handler that takes a range of codes
        // fails here.
        QTest::newRow("86 groups") << 86 << false;
        QTest::newRow("87 blacklist") << 87 << true;
        QTest::newRow("88") << 88 << false;
    }
    void notices()
    {
        QFETCH(int, code);
        QFETCH(bool, reloads);
        AccessctrlVisitorCfg cfg;
        cfg.ResetData();
        QCOMPARE(cfg.BlackList()->Table()->rowCount(), 0);
        QCOMPARE(cfg.Tabs()->tabText(1), QStringLiteral("Blacklist"));
        // Stored behind the service's back: only a reload shows it.
        QVERIFY(add(3, "D1") > 0);
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        // A reload replaces the rows, so the count is 1 even if the notice of the add has already
        // loaded the entry.
        cfg.BlackList()->RefreshList();
        QCOMPARE(cfg.BlackList()->Table()->rowCount(), 1);
        clearAll();
        QVERIFY(add(3, "D2") > 0);
        QVERIFY(add(3, "D3") > 0);
        // Drop the notices of those changes, then inject the one under test.
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        // Emptied by hand after the earlier notices are through; a late one would fill the table
        // again and look like a reload for 86 or 88.
        cfg.BlackList()->Table()->setRowCount(0);
        CEventBean e;
        e.nType = code;
        svc_test::InjectEvent(e, EVENT_GROUP_ACCESS);
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        // The service holds D2 and D3 all along: 2 rows mean the table was read again, 0 that the
        // code was ignored.
        QCOMPARE(cfg.BlackList()->Table()->rowCount(), reloads ? 2 : 0);
    }

private:
    QTemporaryDir m_dir;
};

// The class is declared in this .cpp, so the moc output has to be included below it.
QTEST_MAIN(tst_AccessctrlBlackList)
#include "tst_accessctrl_blacklist.moc"
