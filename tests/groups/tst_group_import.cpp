// The camera-group import dialog on the demo installation: the online
// devices with their cameras, imports of checked cameras into the selected
// group (or a camera row's group), the reserved group name, renames that
// change only the camera's name, and removal.

#include "groups/group_import.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include "renamed_channel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// MakeChnId() takes the camera's number first and the device ID second: kLobby is camera 1 of
// device 201.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kLobby = MakeChnId(1, 201);

// Compares the whole text and returns the first match, or null. A part of a name is not enough:
// "Lobby PTZ" is the camera and "IPC Lobby PTZ" the device row above it.
TreeItem* FindText(TreeModel& model, const QString& strText)
{
    QList<TreeItem*> lst;
    model.GetAllItems(lst);
    for (TreeItem* p : lst) {
        if (p->GetText() == strText)
            return p;
    }
    return nullptr;
}

// Asks the service instead of the tree, so an import is checked by what was stored. The order is
// kept, and importSelectedIntoGroup() relies on it.
QList<qint64> Members(qint64 lGroupId)
{
    CGroupBean group;
    CServiceManager::GetInstance()->GroupGetElement(lGroupId, group);
    return QList<qint64>(group.lstChnId.begin(), group.lstChnId.end());
}

} // namespace

// Every test starts on a newly started service with the administrator logged in. Tests that need a
// group from the start store it through the service and then build the dialog again so that it
// loads the group.
class tst_GroupImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cameraTreeListsOnlineDevices();
    void importSelectedIntoGroup();
    void reservedGroupName();
    void renameChangesOnlyTheName();
    void removeCamera();

private:
    qint64 AddGroup(const char* name);

    // Declared before the dialog, so the dialog is also destroyed first when the test object goes.
    demo_service::Fixture m_oSvc;
    std::unique_ptr<GroupImport> m_pDlg;
};

void tst_GroupImport::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Recorder 103 is offline in the demo.
    QCOMPARE(svc_test::SetDeviceStatus(103, 0), 0);
    // Built last: the trees are filled from the running service and the logged-in session, and the
    // device status set above decides which devices are listed.
    m_pDlg.reset(new GroupImport);
}

void tst_GroupImport::cleanup()
{
    // The dialog goes while the service it works on is still running.
    m_pDlg.reset();
    m_oSvc.Stop();
}

// The service writes the new ID into the bean. A failed add gives -1, which the callers pass on
// unchecked, so the later steps of the test fail on it.
qint64 tst_GroupImport::AddGroup(const char* name)
{
    CGroupBean group;
    group.strName = name;
    return CServiceManager::GetInstance()->GroupAddElement(group) == 0 ? group.lGroupId : -1;
}

void tst_GroupImport::cameraTreeListsOnlineDevices()
{
    TreeModel& enc = *m_pDlg->EncModel();
    QVERIFY(FindText(enc, QStringLiteral("NVR Building A")));
    QVERIFY(!FindText(enc, QStringLiteral("NVR Parking")));
    // An IPC camera under "IPC" with its device ID, its camera below it.
    TreeItem* pIpc = FindText(enc, QStringLiteral("IPC Lobby PTZ"));
    QVERIFY(pIpc);
    QCOMPARE(pIpc->Parent()->GetText(), QStringLiteral("IPC"));
    // The device row carries a text ID, "IPC" and the number padded to eight digits, while the
    // camera row carries its plain channel ID.
    QCOMPARE(pIpc->Record().varId.toString(), QStringLiteral("IPC00000201"));
    QCOMPARE(pIpc->ChildCount(), 1);
    QCOMPARE(pIpc->Child(0)->Record().varId.toString(), QString::number(kLobby));
}

void tst_GroupImport::importSelectedIntoGroup()
{
    const qint64 lGroup = AddGroup("Doors");
    // The old dialog is destroyed before the new one is constructed. With reset(new GroupImport)
    // alone, both would exist for a moment.
    delete m_pDlg.release();
    m_pDlg.reset(new GroupImport);
    TreeModel& enc = *m_pDlg->EncModel();
    TreeItem* pA1 = FindText(enc, QStringLiteral("A Entrance"));
    QVERIFY(pA1);
    // Sets the check state through the model, which is what the import reads as the checked set.
    QVERIFY(enc.setData(enc.IndexOf(pA1), Qt::Checked, Qt::CheckStateRole));
    TreeModel& groups = *m_pDlg->GroupModel();
    QVERIFY(groups.SetCurrentItem(QVariant(lGroup), TREE_NODE_NONE));
    test_notices::Notices oNotices;
    // The slot is invoked by name. The call returns false when no such slot exists, so a renamed
    // slot fails here and does not pass unnoticed.
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnImportSel_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{"Imported successfully."});
    QCOMPARE(Members(lGroup), QList<qint64>{kA1});
    // A successful import clears the checks. Otherwise the second import below would carry kA1
    // along again.
    QVERIFY(enc.GetCheckedSet()->isEmpty());
    // With the camera row selected the next import goes into its group.
    TreeItem* pRow = groups.FindItem(QVariant(quint64(kA1)), TREE_NODE_CAMERA, groups.FindItem(QVariant(lGroup), TREE_NODE_NONE));
    // The row is looked up right after the import, without waiting, so the import has to put it
    // into the tree before it returns.
    QVERIFY(pRow);
    m_pDlg->GroupTree()->setCurrentIndex(groups.IndexOf(pRow));
    QVERIFY(enc.setData(enc.IndexOf(FindText(enc, QStringLiteral("Lobby PTZ"))), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnImportSel_clicked"));
    QCOMPARE(oNotices.Texts(), (QStringList{"Imported successfully.", "Imported successfully."}));
    QCOMPARE(Members(lGroup), (QList<qint64>{kA1, kLobby}));
}

void tst_GroupImport::reservedGroupName()
{
    std::list<CGroupBean> before;
    QCOMPARE(CServiceManager::GetInstance()->GroupQueryElement(before, 1), 0);
    test_notices::Notices oNotices;
    // Must exist before the slot is invoked: the name dialog is modal, and the call returns only
    // after the answer has closed it.
    ModalAnswer oAnswer("GroupInfo", [](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(QStringLiteral("default group"));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_addBtn_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NAME_EXISTS)});
    std::list<CGroupBean> after;
    QCOMPARE(CServiceManager::GetInstance()->GroupQueryElement(after, 1), 0);
    // The refused name must add no group, so the number of stored groups stays the same.
    QCOMPARE(after.size(), before.size());
}

void tst_GroupImport::renameChangesOnlyTheName()
{
    const qint64 lGroup = AddGroup("Doors");
    std::list<CCameraInfo> cams(1);
    // The import takes the channel ID as decimal text.
    cams.front().strId = QString::number(kLobby).toStdString();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->GroupImportCamera(lGroup, cams), 0);
    delete m_pDlg.release();
    m_pDlg.reset(new GroupImport);
    CChannelBean before;
    // Taken before the rename, since CompareRenamed() checks the ability, privilege and PTZ fields
    // against it.
    QCOMPARE(pSvc->GetChnInfo(kLobby, before), 0);
    TreeModel& groups = *m_pDlg->GroupModel();
    TreeItem* pRow = groups.FindItem(QVariant(quint64(kLobby)), TREE_NODE_CAMERA, groups.FindItem(QVariant(lGroup), TREE_NODE_NONE));
    QVERIFY(pRow);
    m_pDlg->GroupTree()->setCurrentIndex(groups.IndexOf(pRow));
    ModalAnswer oAnswer("GroupInfo", [](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(QStringLiteral("Hall"));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QModelIndex index = groups.IndexOf(pRow);
    // Button 100 of a camera row opens the name dialog and button 101 asks for removal. Emitting
    // the signal spares the test a real click at a pixel position.
    emit m_pDlg->GroupTree()->click_left_button(100, index);
    // Had the dialog not opened, the answer would never have run.
    QCOMPARE(oAnswer.Shown(), 1);
    group_test::CompareRenamed(kLobby, before, "Hall");
    if (QTest::currentTestFailed())
        return;
    // The camera and its device have names of their own. Renaming camera 1 of device 201 must
    // leave the device's name alone.
    CDeviceBean dev;
    QCOMPARE(pSvc->DevGetElement(201, dev), 0);
    QCOMPARE(dev.strName, std::string("IPC Lobby PTZ"));
    // The row of the renamed camera is current again.
    QCOMPARE(m_pDlg->GroupTree()->GetCurrentItem()->GetText(), QStringLiteral("Hall"));
}

void tst_GroupImport::removeCamera()
{
    const qint64 lGroup = AddGroup("Doors");
    std::list<CCameraInfo> cams(1);
    cams.front().strId = QString::number(kA1).toStdString();
    QCOMPARE(CServiceManager::GetInstance()->GroupImportCamera(lGroup, cams), 0);
    delete m_pDlg.release();
    m_pDlg.reset(new GroupImport);
    TreeModel& groups = *m_pDlg->GroupModel();
    TreeItem* pRow = groups.FindItem(QVariant(quint64(kA1)), TREE_NODE_CAMERA, groups.FindItem(QVariant(lGroup), TREE_NODE_NONE));
    QVERIFY(pRow);
    m_pDlg->GroupTree()->setCurrentIndex(groups.IndexOf(pRow));
    // Answers the question with yes and keeps its text. It has to be in place before the button is
    // pressed.
    MessageBoxWatcher oYes(true);
    QModelIndex index = groups.IndexOf(pRow);
    emit m_pDlg->GroupTree()->click_left_button(101, index);
    QCOMPARE(oYes.texts, QStringList{"Are you sure you want to delete it?"});
    QVERIFY(Members(lGroup).isEmpty());
    // The group's row itself stays, now without children.
    QCOMPARE(groups.FindItem(QVariant(lGroup), TREE_NODE_NONE)->ChildCount(), 0);
}

QTEST_MAIN(tst_GroupImport)
#include "tst_group_import.moc"
