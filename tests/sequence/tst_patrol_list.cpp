/*
 * Drives PatrolList through its public calls, its table model and its slots, and checks the
 * resulting steps, table cells and operator notices. Steps go in through SetPatrolRes or
 * LoadPatrol, are changed by model edits or slots invoked by name, and are read back with
 * GetChnIds, Items, GetPatrolRes or GetViewRes. One demo service, started and logged in before the
 * first test, serves the whole run, so a test that changes the service's data has to put it back.
 * The last tests cover StreamTypeName, which needs no list object.
 */
#include "sequence/patrol_list.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/ptz/ptz_testseam.h"

#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Marks what it translates in the "PatrolList" context.
class MarkTranslator : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no entry, so the lookup goes on and ends at
    // the source text. Text from another context therefore stays unmarked, and the "P:" prefix
    // proves which context was asked.
    QString translate(const char* pszContext, const char* pszSource, const char* /*pszDisambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(pszContext, "PatrolList") == 0)
            return QStringLiteral("P:") + QString::fromUtf8(pszSource);
        return QString();
    }
    // QTranslator counts as empty while no translation data is loaded, and installTranslator()
    // then returns false. This class makes its text in code, so it has to report itself as filled.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_PatrolList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void moves_data();
    void moves();
    void deleteChecked();
    void checkAllToggles();
    void streamChoiceOff();
    void unknownChannelKeptAndWarned();
    void channelIdsStay64Bit();
    void loadSingleChannelAndSequence();
    void presetByPtzRight_data();
    void presetByPtzRight();
    void streamTypeName_data();
    void streamTypeName();
    void earlierAnswerStaysValid();
    void translatedInItsContext();

private:
    // Folder the demo service runs in. It has to outlive the service, so cleanupTestCase() drops
    // the service before it resets this pointer.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kB1 = MakeChnId(1, 102);
const CHN_ID kB2 = MakeChnId(2, 102);

// Builds one step per id, in the given order. Each step gets stream 1, because GetPatrolRes()
// refuses a list whose steps have no stream chosen, as streamChoiceOff() shows.
std::vector<CPatrolRes> stepsOf(const QList<CHN_ID>& ids)
{
    std::vector<CPatrolRes> v;
    for (CHN_ID id : ids) {
        CPatrolRes r;
        r.lChnId = id;
        r.nStream = 1;
        v.push_back(r);
    }
    return v;
}

// Returns the channel ids in row order. The return compiles because CHN_ID and qint64 are the same
// type; a different CHN_ID would need a conversion here.
QList<CHN_ID> idsOf(PatrolList& list)
{
    QList<qint64> ids;
    list.GetChnIds(ids);
    return ids;
}

// Sets the check marks through the model's column 0, the way a view does when a box is clicked.
// Rows not named keep the state they had.
void checkRows(PatrolList& list, const QList<int>& rows)
{
    for (int r : rows)
        list.Table()->model()->setData(list.Table()->model()->index(r, 0), Qt::Checked, Qt::CheckStateRole);
}

// Calls a slot by its name through the meta-object, so neither a button nor access to the slot is
// needed. The list lives in the calling thread, so the slot has finished when this returns.
void press(PatrolList& list, const char* name)
{
    QMetaObject::invokeMethod(&list, name);
}

} // namespace

// A failed check here makes Qt Test skip the test functions, so none of them runs without a
// service and a login.
void tst_PatrolList::initTestCase()
{
    m_dir.reset(new QTemporaryDir);
    QCOMPARE(demo_service::StartOnDemoSite(m_dir->path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_PatrolList::cleanupTestCase()
{
    demo_service::Drop();
    m_dir.reset();
}

// Each row names the checked rows, the slot, the expected positions and the number of notices. For
// "top of 3rd" the new order is B1, A1, A2, B2, so A1, A2, B1, B2 are found at 1, 2, 0, 3. A move
// past either end leaves the order alone without a notice, while two checked rows or none give one
// notice and no move.
void tst_PatrolList::moves_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("order");   // positions of A1, A2, B1, B2 after the move
    QTest::addColumn<int>("notices");
    QTest::newRow("top of 3rd") << QList<int>{2} << "on_btnTop_clicked" << QList<int>{1, 2, 0, 3} << 0;
    QTest::newRow("top of 1st") << QList<int>{0} << "on_btnTop_clicked" << QList<int>{0, 1, 2, 3} << 0;
    QTest::newRow("up of 2nd") << QList<int>{1} << "on_btnUp_clicked" << QList<int>{1, 0, 2, 3} << 0;
    QTest::newRow("up of 1st") << QList<int>{0} << "on_btnUp_clicked" << QList<int>{0, 1, 2, 3} << 0;
    QTest::newRow("down of 1st") << QList<int>{0} << "on_btnDown_clicked" << QList<int>{1, 0, 2, 3} << 0;
    QTest::newRow("down of last") << QList<int>{3} << "on_btnDown_clicked" << QList<int>{0, 1, 2, 3} << 0;
    QTest::newRow("bottom of 2nd") << QList<int>{1} << "on_btnBottom_clicked" << QList<int>{0, 3, 1, 2} << 0;
    QTest::newRow("bottom of last") << QList<int>{3} << "on_btnBottom_clicked" << QList<int>{0, 1, 2, 3} << 0;
    QTest::newRow("two checked") << QList<int>{1, 2} << "on_btnUp_clicked" << QList<int>{0, 1, 2, 3} << 1;
    QTest::newRow("none checked") << QList<int>{} << "on_btnDown_clicked" << QList<int>{0, 1, 2, 3} << 1;
}

void tst_PatrolList::moves()
{
    QFETCH(QList<int>, checked);
    QFETCH(QString, button);
    QFETCH(QList<int>, order);
    QFETCH(int, notices);
    // Created before the list, so that notices raised while steps are loaded count as well.
    test_notices::Notices seen;
    PatrolList list;
    auto steps = stepsOf({kA1, kA2, kB1, kB2});
    list.SetPatrolRes(steps);
    checkRows(list, checked);
    press(list, button.toLatin1().constData());
    const QList<CHN_ID> ids = idsOf(list);
    const QList<CHN_ID> original{kA1, kA2, kB1, kB2};
    // Turns the new order round: entry i is the row where the i-th original step now stands. That
    // is why order[checked.first()] below finds the moved row.
    QList<int> positions;
    for (CHN_ID id : original)
        positions << ids.indexOf(id);
    QCOMPARE(positions, order);
    QCOMPARE(seen.Count(), notices);
    if (notices)
        QCOMPARE(seen.Texts(), QStringList{"Please select one item."});
    // The moved row keeps its check mark.
    if (checked.size() == 1)
        QVERIFY(list.Items()[order[checked.first()]].bCheck);
}

// Without a check mark nothing is deleted and a notice appears. Rows 1 and 3 are then removed
// together: once row 1 is gone, the old row 3 stands at 2, so deleting by outdated indexes would
// not leave A1 and B1.
void tst_PatrolList::deleteChecked()
{
    test_notices::Notices seen;
    PatrolList list;
    auto steps = stepsOf({kA1, kA2, kB1, kB2});
    list.SetPatrolRes(steps);
    press(list, "on_btnDel_clicked");
    QCOMPARE(idsOf(list).size(), 4);
    QCOMPARE(seen.Texts(), QStringList{"Please select at least one item."});
    checkRows(list, {1, 3});
    press(list, "on_btnDel_clicked");
    QCOMPARE(idsOf(list), (QList<CHN_ID>{kA1, kB1}));
}

// Calls checkAll() with a column number. Column 0 with rows 0 and 2 of three checked fills in the
// remaining one, and the next call, with all checked, clears them. Column 2 changes nothing.
void tst_PatrolList::checkAllToggles()
{
    PatrolList list;
    auto steps = stepsOf({kA1, kA2, kB1});
    list.SetPatrolRes(steps);
    checkRows(list, {0, 2});
    QMetaObject::invokeMethod(&list, "checkAll", Q_ARG(int, 0));
    for (const PatrolItem& item : list.Items())
        QVERIFY(item.bCheck);
    QMetaObject::invokeMethod(&list, "checkAll", Q_ARG(int, 0));
    for (const PatrolItem& item : list.Items())
        QVERIFY(!item.bCheck);
    QMetaObject::invokeMethod(&list, "checkAll", Q_ARG(int, 2));
    for (const PatrolItem& item : list.Items())
        QVERIFY(!item.bCheck);
}

// With the stream choice off, the steps lose the stream 1 they came with and hold -1, shown as an
// empty, read-only cell in column 3. GetPatrolRes() then fails, leaves its output empty and raises
// a notice.
void tst_PatrolList::streamChoiceOff()
{
    test_notices::Notices seen;
    PatrolList list;
    list.SetStreamEnable(false);
    auto steps = stepsOf({kA1, kA2});
    list.SetPatrolRes(steps);
    for (const PatrolItem& item : list.Items())
        QCOMPARE(item.nStream, -1);
    const QModelIndex stream = list.Table()->model()->index(0, 3);
    QVERIFY(!(stream.flags() & Qt::ItemIsEditable));
    QCOMPARE(stream.data().toString(), QString());
    std::vector<CPatrolRes> out;
    QVERIFY(!list.GetPatrolRes(out));
    QVERIFY(out.empty());
    QCOMPARE(seen.Texts(), QStringList{"Please select a stream type."});

    // With streams on, the Stream cell of an edited sequence is editable and
    // an edit reaches the row.
    PatrolList edit;
    edit.SetPatrolRes(steps);
    const QModelIndex cell = edit.Table()->model()->index(1, 3);
    QVERIFY(cell.flags() & Qt::ItemIsEditable);
    // Attached after the steps are loaded, so the count of 1 comes from the edit alone.
    QSignalSpy changed(&edit, &PatrolList::change_stream);
    QVERIFY(edit.Table()->model()->setData(cell, 0, Qt::EditRole));
    QCOMPARE(edit.Items()[1].nStream, 0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(edit.GetPatrolRes(out));
    QCOMPARE(out[1].nStream, 0);
}

void tst_PatrolList::unknownChannelKeptAndWarned()
{
    test_notices::Notices seen;
    PatrolList list;
    // An id the demo site cannot resolve. It stands between two known channels, so a dropped or
    // moved step would show in the order.
    const CHN_ID kGone = MakeChnId(9, 999);
    auto steps = stepsOf({kA1, kGone, kB1});
    list.SetPatrolRes(steps);
    // The step whose channel cannot be read stays in its place, and the
    // operator is told.
    QCOMPARE(idsOf(list), (QList<CHN_ID>{kA1, kGone, kB1}));
    QCOMPARE(seen.Count(), 1);
    QVERIFY(seen.Texts().first().contains(QStringLiteral("cannot be read")));
    std::vector<CPatrolRes> out;
    QVERIFY(list.GetPatrolRes(out));
    QCOMPARE(int(out.size()), 3);
    QCOMPARE(out[1].lChnId, kGone);
}

void tst_PatrolList::channelIdsStay64Bit()
{
    PatrolList list;
    auto steps = stepsOf({kB2});
    list.SetPatrolRes(steps);
    // The model hands out the id under Qt::UserRole in column 2. A detour through a 32-bit integer
    // would cut it here or in GetPatrolRes().
    QCOMPARE(list.Table()->model()->index(0, 2).data(Qt::UserRole).toLongLong(), kB2);
    std::vector<CPatrolRes> out;
    QVERIFY(list.GetPatrolRes(out));
    QCOMPARE(out.front().lChnId, kB2);
    // Proves that the sample id needs more than 32 bits; with a smaller one the checks above could
    // pass despite a cut.
    QVERIFY(kB2 > 0xffffffffLL);
}

// Loads one list again and again, so each load also has to replace the rows of the one before.
// Resource type 0 takes a single channel, where id 0 gives an empty table, and type 1 takes a
// stored sequence. An unknown sequence id empties the table and makes GetViewRes() fail, and none
// of these loads raises a notice.
void tst_PatrolList::loadSingleChannelAndSequence()
{
    test_notices::Notices seen;
    PatrolList list;
    list.SetEditMode(false);
    CViewRes res;
    res.nResType = 0;
    res.oChnRes.lChnId = 0;
    list.LoadPatrol(nullptr, res);
    QCOMPARE(list.Items().size(), 0);
    res.oChnRes.lChnId = kA1;
    res.oChnRes.nStream = 1;
    list.LoadPatrol(nullptr, res);
    QCOMPARE(list.Items().size(), 1);
    // A single channel's stream may be edited in the read-only table.
    QVERIFY(list.Table()->model()->index(0, 3).flags() & Qt::ItemIsEditable);
    CViewRes back;
    QVERIFY(list.GetViewRes(back));
    QCOMPARE(back.oChnRes.lChnId, kA1);

    // The channel row from the previous load is still in the table, so the count of 0 shows that
    // it was cleared.
    res.nResType = 1;
    res.nPatrolId = 424242;
    list.LoadPatrol(nullptr, res);
    QCOMPARE(list.Items().size(), 0);
    QVERIFY(!list.GetViewRes(back));
    std::list<CPatrolBean> all;
    QCOMPARE(CServiceManager::GetInstance()->PatrolQueryElement(all, 1), 0);
    res.nPatrolId = all.front().lId;
    list.LoadPatrol(nullptr, res);
    QCOMPARE(list.Items().size(), int(all.front().vecRes.size()));
    QVERIFY(!(list.Table()->model()->index(0, 3).flags() & Qt::ItemIsEditable));
    QCOMPARE(seen.Count(), 0);
}

// The two masks differ in bit 0x8 alone (0xB is 1011, 0x3 is 0011 in binary), which is the PTZ
// right the row names speak of. The preset drops from 5 to 0 in just one case: check on, right
// absent.
void tst_PatrolList::presetByPtzRight_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("privilege");
    QTest::addColumn<int>("preset");

    QTest::newRow("no check, PTZ right") << false << 0xB << 5;
    QTest::newRow("no check, no PTZ right") << false << 0x3 << 5;
    QTest::newRow("check, PTZ right") << true << 0xB << 5;
    QTest::newRow("check, no PTZ right") << true << 0x3 << 0;
}

// With the check on, a step keeps its preset only for a camera the user may
// control.
void tst_PatrolList::presetByPtzRight()
{
    QFETCH(bool, check);
    QFETCH(int, privilege);
    CChannelBean chn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kA1, chn), 0);
    QVERIFY(chn.bPtz);
    const int original = chn.nPrivilege;
    QCOMPARE(svc_test::SetChannelPrivilege(kA1, privilege), 0);
    PatrolList list;
    list.SetEditMode(false);
    list.SetCheckPtzRight(check);
    CViewRes res;
    res.oChnRes.lChnId = kA1;
    res.oChnRes.nPreset = 5;
    list.LoadPatrol(nullptr, res);
    // Restored before the checks below, since a failing check leaves the function at once and the
    // next data rows use the same service. The preset is read after this, so it has to be decided
    // during LoadPatrol().
    QCOMPARE(svc_test::SetChannelPrivilege(kA1, original), 0);
    QCOMPARE(list.Items().size(), 1);
    // QTEST compares with the "preset" column of the current data row, so that column needs no
    // QFETCH.
    QTEST(list.Items().first().nPreset, "preset");
}

// Known types are 0, 1, 2 and 10. The unknown ones sit right beside them (3, 9, 11) and at the top
// of the unsigned range, where a range check or a signed conversion would go wrong.
void tst_PatrolList::streamTypeName_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("main") << 0u << QStringLiteral("Main");
    QTest::newRow("sub") << 1u << QStringLiteral("Sub");
    QTest::newRow("third") << 2u << QStringLiteral("Third");
    QTest::newRow("auto") << 10u << QStringLiteral("AutoStream");
    QTest::newRow("3 unknown") << 3u << QString();
    QTest::newRow("9 unknown") << 9u << QString();
    QTest::newRow("11 unknown") << 11u << QString();
    QTest::newRow("huge unknown") << 0xffffffffu << QString();
}

void tst_PatrolList::streamTypeName()
{
    QFETCH(unsigned, type);
    QFETCH(QString, name);
    // A previous name must not leak into an unknown type's answer.
    PatrolList::StreamTypeName(1);
    QCOMPARE(PatrolList::StreamTypeName(type), name);
}

void tst_PatrolList::earlierAnswerStaysValid()
{
    // Each answer is its own text: a later call must not change it.
    const QString first = PatrolList::StreamTypeName(0);
    PatrolList::StreamTypeName(2);
    QCOMPARE(first, QStringLiteral("Main"));
}

void tst_PatrolList::translatedInItsContext()
{
    MarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString name = PatrolList::StreamTypeName(10);
    const QString none = PatrolList::StreamTypeName(5);
    // Removed before the comparisons, so that the last one sees the plain source text again.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(name, QStringLiteral("P:AutoStream"));
    // The translator would turn even an empty source text into "P:", so an unknown type must
    // return its empty answer without asking for a translation.
    QVERIFY(none.isEmpty());
    QCOMPARE(PatrolList::StreamTypeName(0), QStringLiteral("Main"));
}

// Defines main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_PatrolList)
#include "tst_patrol_list.moc"
