// The group picker on the demo service: the groups listed (id 1 always as
// "Default Group"), OK and Cancel, a new group (the default group's name
// refused before the service is asked), the keyword filter, and the
// add-encoder dialog that adds found devices into the picked group.

#include "devmgr/devencode_info.h"
#include "devmgr/discovery/devselect_groupdlg.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The picker with the name dialog answered by the test.
class NamedPicker : public DevSelectGroupDlg
{
public:
    // Returned for every request until the test changes it, so it has to be set before the add
    // button is clicked.
    QString strNext;
    // Lets a test prove that the name was asked for exactly once, also when the name is then
    // refused.
    int nAsked = 0;

protected:
    QString AskGroupName() override
    {
        ++nAsked;
        return strNext;
    }
};

// Reads the top-level rows from the model, not the view, so rows hidden by the keyword filter
// would still be included.
QStringList Names(const DevSelectGroupDlg& dlg)
{
    QStringList out;
    TreeModel* pModel = dlg.Model();
    for (int i = 0; i < pModel->rowCount(); ++i)
        out << pModel->index(i, 0).data().toString();
    return out;
}

// Asks the service, not the picker, so a test can compare what is stored with what the tree lists.
int GroupCount()
{
    std::list<CGroupBean> lst;
    CServiceManager::GetInstance()->GroupQueryElement(lst, 1);
    return int(lst.size());
}

// Runs the dialog and presses OK once; the exec() result, or -1 when OK
// left it open (it is rejected then).
int RunOk(DevSelectGroupDlg& dlg)
{
    bool bStayed = false;
    // exec() blocks, so the click is queued first and runs once the dialog's own event loop has
    // started.
    QTimer::singleShot(0, &dlg, [&dlg, &bStayed] {
        dlg.OkButton()->click();
        // Accepting hides the dialog, so one still visible after the click has refused OK. It must
        // be rejected here, or exec() would never return.
        if (dlg.isVisible()) {
            bStayed = true;
            dlg.reject();
        }
    });
    const int nRet = dlg.exec();
    // The forced reject() makes exec() return Rejected, just like a real cancel. The flag turns
    // that case into -1, so the two can be told apart.
    return bStayed ? -1 : nRet;
}

} // namespace

// Each test makes its own dialog as a local, after init() has logged in. It is destroyed when the
// test function returns, before cleanup() stops the service.
class tst_DevSelectGroupDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsGroups();
    void okNeedsAGroup();
    void okReturnsTheCurrentGroup();
    void cancelKeepsDefault();
    void addGroup_data();
    void addGroup();
    void filterHides();
    void encoderDialogAddsIntoGroup();

private:
    demo_service::Fixture m_oSvc;
};

void tst_DevSelectGroupDlg::init()
{
    svc_test::SetDevConnectDelay(0);
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_DevSelectGroupDlg::cleanup()
{
    m_oSvc.Stop();
    svc_test::SetDevConnectDelay(-1);
}

void tst_DevSelectGroupDlg::listsGroups()
{
    DevSelectGroupDlg dlg;
    std::list<CGroupBean> lst;
    QCOMPARE(CServiceManager::GetInstance()->GroupQueryElement(lst, 1), 0);
    QStringList expected;
    // Id 1 is shown under the fixed name whatever name the service has stored for it. The other
    // groups keep their names, in the order of the query.
    for (const CGroupBean& g : lst)
        expected << (g.lGroupId == 1 ? QStringLiteral("Default Group") : QString::fromStdString(g.strName));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Names(dlg), expected);
    // Before any OK the picker already reports group 1, so callers get a valid id without a
    // choice.
    QCOMPARE(dlg.GetSelGroupId(), qint64(1));
}

void tst_DevSelectGroupDlg::okNeedsAGroup()
{
    DevSelectGroupDlg dlg;
    // An invalid index clears the current row, so OK has nothing to take.
    dlg.Tree()->setCurrentIndex(QModelIndex());
    test_notices::Notices oNotices;
    QCOMPARE(RunOk(dlg), -1);
    QCOMPARE(oNotices.Texts(), QStringList{"Please select a group."});
}

void tst_DevSelectGroupDlg::okReturnsTheCurrentGroup()
{
    DevSelectGroupDlg dlg;
    // The test picks row 1, so a second group has to exist.
    QVERIFY(dlg.Model()->rowCount() >= 2);
    const QModelIndex idx = dlg.Model()->index(1, 0);
    dlg.Tree()->setCurrentIndex(idx);
    const qint64 lWanted = static_cast<TreeItem*>(idx.internalPointer())->GetBean().varId.toLongLong();
    QCOMPARE(RunOk(dlg), int(QDialog::Accepted));
    QCOMPARE(dlg.GetSelGroupId(), lWanted);
    // 1 is also what the picker reports when nothing was taken over, so the comparison above
    // proves something only if the wanted id differs.
    QVERIFY(lWanted != 1);
}

void tst_DevSelectGroupDlg::cancelKeepsDefault()
{
    DevSelectGroupDlg dlg;
    // Another row is made current first, to show that Cancel does not take it over.
    dlg.Tree()->setCurrentIndex(dlg.Model()->index(1, 0));
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.CancelButton()->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(dlg.GetSelGroupId(), qint64(1));
}

void tst_DevSelectGroupDlg::addGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");     // notice of this code; 0 none
    QTest::addColumn<bool>("created");
    QTest::newRow("new name") << "Found Cameras" << 0 << true;
    // The default group's name is refused whatever its case, with the same code as a name that is
    // already stored.
    QTest::newRow("default group, other case") << "default GROUP" << 2033 << false;
    QTest::newRow("name of a stored group") << "Building B" << 2033 << false;
    QTest::newRow("cancelled") << "" << 0 << false;
}

void tst_DevSelectGroupDlg::addGroup()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(bool, created);
    NamedPicker dlg;
    dlg.strNext = name;
    const int nBefore = GroupCount();
    test_notices::Notices oNotices;
    dlg.AddButton()->click();
    QCOMPARE(dlg.nAsked, 1);
    QCOMPARE(oNotices.Texts(), code ? QStringList{TxtErrCode::GetInstance()->GetErrText(code)} : QStringList());
    QCOMPARE(GroupCount(), nBefore + (created ? 1 : 0));
    // contains() is case-sensitive, so the refused "default GROUP" is not found although "Default
    // Group" is listed. "Building B" is found without being created, because it was there before.
    QCOMPARE(Names(dlg).contains(name), created || name == QLatin1String("Building B"));
    // The tree must grow together with the service: by one row for a new group, by none after a
    // refusal.
    QCOMPARE(dlg.Model()->rowCount(), nBefore + (created ? 1 : 0));
}

void tst_DevSelectGroupDlg::filterHides()
{
    DevSelectGroupDlg dlg;
    // The lower-case keyword has to find "Building B", so the match ignores case.
    dlg.onFilterGroup(QStringLiteral("building b"));
    int nShown = 0;
    // Filtered rows stay in the model and are only hidden in the tree, so the view has to be asked
    // row by row.
    for (int i = 0; i < dlg.Model()->rowCount(); ++i)
        nShown += dlg.Tree()->isRowHidden(i, QModelIndex()) ? 0 : 1;
    QCOMPARE(nShown, 1);
    dlg.onFilterGroup(QString());
    for (int i = 0; i < dlg.Model()->rowCount(); ++i)
        QVERIFY(!dlg.Tree()->isRowHidden(i, QModelIndex()));
}

void tst_DevSelectGroupDlg::encoderDialogAddsIntoGroup()
{
    CGroupBean group;
    group.strName = "Encoders";
    // The call also fills in group.lGroupId, which the picker's answer and the final query rely
    // on.
    QCOMPARE(CServiceManager::GetInstance()->GroupAddElement(group), 0);
    CDeviceBean a, b;
    a.strName = "ENC-4CH_192.0.2.61";
    a.strIp = "192.0.2.61";
    a.nPort = 8000;
    b.strName = "ENC-4CH_192.0.2.62";
    b.strIp = "192.0.2.62";
    b.nPort = 8000;
    DevEncodeInfo dlg;
    dlg.SetBatchAddDevs({a, b});
    dlg.Fields().pUser->setText(QStringLiteral("admin"));
    dlg.Fields().pPassword->setText(QStringLiteral("Admin@123"));
    // Answers the inner of two nested dialogs: the group button opens the picker while the encoder
    // dialog is still in exec(). The group is found by id, so its place in the tree does not
    // matter.
    ModalAnswer oPick("DevSelectGroupDlg", [&group](QDialog* pDlg) {
        auto* pPicker = static_cast<DevSelectGroupDlg*>(pDlg);
        TreeModel* pModel = pPicker->Model();
        for (int i = 0; i < pModel->rowCount(); ++i) {
            const QModelIndex idx = pModel->index(i, 0);
            if (static_cast<TreeItem*>(idx.internalPointer())->GetBean().varId.toLongLong() == group.lGroupId)
                pPicker->Tree()->setCurrentIndex(idx);
        }
        pPicker->OkButton()->click();
    });
    bool bClosed = false;
    // Queued so that the click comes while exec() is running. No OK is pressed on the encoder
    // dialog itself: picking the group has to be enough to close it as accepted.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.GroupButton()->click(); });
    bClosed = dlg.exec() == QDialog::Accepted;
    QCOMPARE(oPick.Shown(), 1);
    QVERIFY(bClosed);
    CGroupBean stored;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(group.lGroupId, stored), 0);
    // Four cameras of each encoder, in the group now.
    QCOMPARE(int(stored.lstChnId.size()), 8);
    // Still readable after the dialog has closed, and holds both encoders of the batch, not the
    // eight cameras.
    std::list<CDeviceBean> sent = dlg.SentDevices();
    QCOMPARE(int(sent.size()), 2);
}

QTEST_MAIN(tst_DevSelectGroupDlg)
#include "tst_devselect_groupdlg.moc"
