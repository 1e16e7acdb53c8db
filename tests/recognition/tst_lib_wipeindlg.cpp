// The assign dialog frame with a kind of its own: which libraries it lists,
// OK with nothing chosen, the question for monitored libraries (asked only
// for them, with their names) and what the page is handed.

#include "recognition/lib/lib_wipeindlg.h"

#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QMap>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Gives the dialog base a small tree and fixed answers, so that the tests can check which
// libraries it offers and what OK does with the checked ones. The base gets the libraries, their
// monitored state and its texts from the overridden functions, which answer from the two tables
// passed to the constructor. On OK each checked id is queried, a question is asked if some are
// monitored, and unless it is refused the ids go out through sig_BatchWipeIn and the dialog closes
// as accepted.
class FakeWipeIn : public LibWipeInDlg
{
public:
    FakeWipeIn(qint64 lLibId, const QList<Library>& lst, const QMap<qint64, QString>& monitored)
        : LibWipeInDlg(lLibId, nullptr), m_lst(lst), m_mapMonitored(monitored)
    {
        auto* pLayout = new QVBoxLayout(this);
        auto* pTree = new TreeViewEx(this);
        pLayout->addWidget(pTree);
        // Called here and not from the base constructor: by now both tables are filled, and
        // virtual calls reach the overrides of this class.
        SetTree(pTree, new TreeModel(pTree, true));
    }
    // The ids passed to IsMonitored, in the order of the calls and with repeats kept, so a library
    // queried twice would show.
    QList<qint64> asked;

protected:
    QList<Library> Libraries() const override { return m_lst; }
    bool IsMonitored(qint64 lLibId, QString& strName) const override
    {
        // The function is const, yet the query has to be logged. The cast is valid because the
        // dialogs in these tests are not const objects.
        const_cast<FakeWipeIn*>(this)->asked << lLibId;
        if (!m_mapMonitored.contains(lLibId))
            return false;
        // The name is written only for a monitored library; otherwise strName stays as the caller
        // left it.
        strName = m_mapMonitored.value(lLibId);
        return true;
    }
    // Sorted: the order of the checks is the model's.
    QString Question(const QStringList& lstNames) const override
    {
        QStringList lst = lstNames;
        lst.sort();
        return lst.join(QLatin1Char('+'));
    }
    QString NothingChosenText() const override { return QStringLiteral("nothing"); }

private:
    QList<Library> m_lst;
    QMap<qint64, QString> m_mapMonitored;
};

// Reads the ids of the top-level rows in the model's order, so a comparison checks the order as
// well as the selection.
QList<qint64> Listed(FakeWipeIn& dlg)
{
    QList<qint64> lst;
    for (int i = 0; i < dlg.Model()->rowCount(); ++i) {
        TreeItem* pItem = TreeModel::ItemOf(dlg.Model()->index(i, 0));
        lst << pItem->Record().varId.toLongLong();
    }
    return lst;
}

// The ids are in no numerical order, so a list that sorted them would fail the comparison.
const QList<LibWipeInDlg::Library> kLibs = {{5, "E"}, {1, "Root"}, {3, "C"}, {7, "G"}, {2, "B"}};

} // namespace

class tst_LibWipeInDlg : public QObject
{
    Q_OBJECT
private slots:
    void listsTheOthers_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<QList<qint64>>("listed");
        // Both the dialog's own library 3 and the root 1 are left out; 5, 7 and 2 keep their
        // order.
        QTest::newRow("a library") << qint64(3) << QList<qint64>{5, 7, 2};
        QTest::newRow("the root") << qint64(1) << QList<qint64>{5, 3, 7, 2};
        // -1 matches no library, so only the root is missing.
        QTest::newRow("none") << qint64(-1) << QList<qint64>{5, 3, 7, 2};
    }
    void listsTheOthers()
    {
        QFETCH(qint64, lib);
        QFETCH(QList<qint64>, listed);
        FakeWipeIn dlg(lib, kLibs, {});
        QCOMPARE(Listed(dlg), listed);
        TreeItem* pItem = TreeModel::ItemOf(dlg.Model()->index(0, 0));
        QCOMPARE(pItem->GetText(), QStringLiteral("E"));
        // Both sides are cast to int because QCOMPARE wants operands of the same type.
        QCOMPARE(int(pItem->Record().lNodeType), int(TREE_NODE_NONE));
    }

    void nothingChosen()
    {
        FakeWipeIn dlg(3, kLibs, {});
        test_notices::Notices notices;
        QSignalSpy spy(&dlg, &LibWipeInDlg::sig_BatchWipeIn);
        // Shown first, so that the visibility check after OK can tell a dialog that stayed open
        // from one that was not opened.
        dlg.show();
        dlg.on_btnOK_clicked();
        QCOMPARE(spy.size(), 0);
        QVERIFY(dlg.isVisible());
        const QList<PopMsg> lst = notices.All();
        QCOMPARE(lst.size(), 1);
        QCOMPARE(lst.at(0).strMsg, QStringLiteral("nothing"));
        QCOMPARE(lst.at(0).lType, 1);
    }

    void chosen_data()
    {
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("handed");
        // Library 7 is not in the monitored table, so no question comes up and the choice goes
        // straight through.
        QTest::newRow("none monitored") << QList<qint64>{7} << true << QStringList() << true;
        // All three ids are handed over, but the one question names only the monitored two, as
        // "B+E".
        QTest::newRow("monitored, Yes") << QList<qint64>{5, 7, 2} << true << QStringList{"B+E"} << true;
        // A No holds back the whole choice, including library 7, which is not monitored.
        QTest::newRow("monitored, No") << QList<qint64>{7, 2} << false << QStringList{"B"} << false;
    }
    void chosen()
    {
        QFETCH(QList<qint64>, checked);
        QFETCH(bool, yes);
        QFETCH(QStringList, questions);
        QFETCH(bool, handed);
        FakeWipeIn dlg(3, kLibs, {{5, "E"}, {2, "B"}});
        // Checks the rows through the model in place of clicks on the tree.
        dlg.Model()->SetCheckedIds(checked, TREE_NODE_NONE);
        // Starts with a placeholder entry, so an empty list afterwards shows that the signal
        // delivered one.
        QList<COMMON_ID> lstMembers{-1}, lstLibs;
        int nHanded = 0;
        // The signal passes its lists by reference, so they are copied here for the checks that
        // follow.
        connect(&dlg, &LibWipeInDlg::sig_BatchWipeIn, this, [&](QList<COMMON_ID>& members, QList<COMMON_ID>& libs) {
            ++nHanded;
            lstMembers = members;
            lstLibs = libs;
        });
        dlg.show();
        // Has to exist before OK, because the question is raised and answered inside that call.
        MessageBoxWatcher answer(yes);
        dlg.on_btnOK_clicked();
        QCOMPARE(answer.texts, questions);
        // Each chosen library is looked at once.
        QList<qint64> asked = dlg.asked;
        // The queries come in the model's order, so both lists are sorted before they are
        // compared. A repeated query would still show as an extra entry.
        std::sort(asked.begin(), asked.end());
        std::sort(checked.begin(), checked.end());
        QCOMPARE(asked, checked);
        QCOMPARE(nHanded, handed ? 1 : 0);
        // After a No the dialog stays open with nothing handed over, so the user can change the
        // choice.
        QCOMPARE(dlg.isVisible(), !handed);
        if (handed) {
            QVERIFY(lstMembers.isEmpty());
            std::sort(lstLibs.begin(), lstLibs.end());
            QCOMPARE(lstLibs, checked);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
    }
};

QTEST_MAIN(tst_LibWipeInDlg)
#include "tst_lib_wipeindlg.moc"
