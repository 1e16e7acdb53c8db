// The keyboard's pickers: the build (known, offline, cloud and unreadable
// entries left out, an empty group removed, an offline or wall-less device
// kept with its icon, a shared camera under both groups and sent once),
// nothing checked, a refused add keeping the dialog open with the checks
// cleared, and a successful add.

#include "keyboard/keyboard_device_dlg.h"
#include "keyboard/keyboard_tkwall_dlg.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include "tests/demo_service.h"
#include "tests/svc/raw_store.h"
#include "tests/notices_capture.h"

#include "svc/resultcode.h"
#include "svc/netkb/beans_netkb.h"
#include "svc/ptz/ptz_testseam.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// "parent/child" texts of the tree, each node with its icon file name.
QStringList nodes(TreeModel* pModel)
{
    QList<TreeItem*> lst;
    pModel->GetAllItems(lst, nullptr);
    QStringList out;
    for (TreeItem* pItem : lst) {
        const QString strIcon = pItem->GetIcon().section(QLatin1Char('/'), -1);
        const bool bTop = pModel->IsRootItem(pItem->Parent());
        out << (bTop ? QString() : QStringLiteral("  ")) + pItem->GetBean().strText + QStringLiteral(" [") + strIcon
                   + QLatin1Char(']');
    }
    return out;
}

void checkNode(TreeModel* pModel, qint64 id, int type, const QString& parentText = QString())
{
    QList<TreeItem*> lst;
    pModel->GetAllItems(lst, nullptr);
    for (TreeItem* pItem : lst) {
        if (pItem->GetBean().varId.toLongLong() != id || pItem->GetBean().lNodeType != type)
            continue;
        if (!parentText.isEmpty() && pItem->Parent()->GetBean().strText != parentText)
            continue;
        pModel->setData(pModel->IndexOf(pItem), int(Qt::Checked), Qt::CheckStateRole);
        return;
    }
    QFAIL("no such node");
}

QStringList cameraTexts()
{
    std::list<CNetKBCameraInfo> lst;
    CServiceManager::GetInstance()->NetKBGetCamera(lst);
    QStringList out;
    for (const CNetKBCameraInfo& e : lst)
        out << QStringLiteral("%1:%2").arg(e.nKeyboardNo).arg(e.lCameraId);
    return out;
}

} // namespace

class tst_KeyboardPickers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_pDir.reset(new QTemporaryDir);
        QCOMPARE(demo_service::StartOnDemoSite(m_pDir->path()), 0);
    }
    void cleanup()
    {
        svc_test::ClearFailures();
        demo_service::Drop();
        m_pDir.reset();
    }

    // The demo: cameras on the keyboard, the offline NVR Parking, the
    // offline 朝阳摄像机 and the offline channels are left out; the Parking
    // group keeps only its online barrier camera; Entrances shares cameras.
    void cameraTree()
    {
        Keyboard_Device_Dlg dlg;
        const QStringList all = nodes(dlg.Model());
        QVERIFY2(all.contains(QStringLiteral("Building A [folder_expand.png]")), qPrintable(all.join('\n')));
        QVERIFY(all.contains(QStringLiteral("  A Stairs [dev_ipc.png]")));
        QVERIFY(!all.contains(QStringLiteral("  A Lobby [dev_ipc.png]")));      // known
        QVERIFY(!all.contains(QStringLiteral("  Lobby PTZ [dev_ipc.png]")));    // known, in Entrances
        QVERIFY(!all.contains(QStringLiteral("  A Roof [dev_ipc.png]")));       // offline channel
        QVERIFY(!all.join('\n').contains(QStringLiteral("Parking Gate")));        // offline device
        QVERIFY(all.contains(QStringLiteral("  Parking Barrier [dev_ipc.png]")));
        QVERIFY(all.contains(QStringLiteral("Entrances [folder_expand.png]")));
        QVERIFY(all.contains(QStringLiteral("  大门 [dev_ipc.png]")));
        // Under Building A and under Entrances.
        QCOMPARE(all.count(QStringLiteral("  A Entrance [dev_ipc.png]")), 2);
    }

    // Cameras of no group are offered under "Default Group" (the roof
    // camera, the branch recorders' cameras), and the keyword finds them.
    void cameraOfNoGroupOffered()
    {
        Keyboard_Device_Dlg dlg;
        const QStringList all = nodes(dlg.Model());
        QVERIFY2(all.contains(QStringLiteral("Default Group [folder_expand.png]")), qPrintable(all.join('\n')));
        QVERIFY(all.contains(QStringLiteral("  Roof Overview [dev_ipc.png]")));
        checkNode(dlg.Model(), MakeChnId(1, 204), TREE_NODE_CAMERA, QStringLiteral("Default Group"));
        // Grouped cameras stay under their groups alone.
        QCOMPARE(all.count(QStringLiteral("  A Stairs [dev_ipc.png]")), 1);
        dlg.on_Filter(QStringLiteral("Roof Over"));
        QList<TreeItem*> lstAll;
        dlg.Model()->GetAllItems(lstAll);
        bool bShown = false;
        for (TreeItem* p : qAsConst(lstAll)) {
            if (p->GetText() == QLatin1String("Roof Overview"))
                bShown = !dlg.Model()->IsHidden(p);
        }
        QVERIFY(bShown);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(cameraTexts().join(' ').contains(QString::number(MakeChnId(1, 204))));
    }

    // A group whose cameras are all left out is not listed; an unreadable
    // device and a cloud device leave their cameras out.
    void cameraLeftOut_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("absent");
        // A device is read from the organisation tree, else on its own.
        QTest::newRow("unreadable devices") << QStringList{"OrgGetDevList", "DevGetElement"}
                                            << "Building A [folder_expand.png]";
        QTest::newRow("unreadable channels") << QStringList{"DevGetChannelList"} << "Entrances [folder_expand.png]";
    }
    void cameraLeftOut()
    {
        QFETCH(QStringList, failing);
        QFETCH(QString, absent);
        for (const QString& strOperation : failing)
            svc_test::FailOperation(strOperation.toLatin1().constData(), SVC_ERR_NOT_FOUND);
        Keyboard_Device_Dlg dlg;
        QVERIFY(!nodes(dlg.Model()).contains(absent));
        QCOMPARE(dlg.Model()->GetRootItem()->ChildCount(), 0);
    }

    // The cameras of a cloud device are not offered: Building B's recorder
    // turned into one takes its group with it.
    void cameraOfCloudDeviceLeftOut()
    {
        QVERIFY(RunOnStore(m_pDir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE devices SET dev_type = 36868 WHERE id = 102")}));
        CDeviceBean dev;
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(102, dev), 0);
        QCOMPARE(dev.nDevType, 36868);
        Keyboard_Device_Dlg dlg;
        const QStringList all = nodes(dlg.Model());
        QVERIFY(!all.contains(QStringLiteral("Building B [folder_expand.png]")));
        QVERIFY(!all.join('\n').contains(QStringLiteral("B Entrance")));
        QVERIFY(all.contains(QStringLiteral("Building A [folder_expand.png]")));
    }

    void cameraAllKnownGroupRemoved()
    {
        std::list<qint64> ids;
        for (int no : {1, 5, 6, 7})
            ids.push_back(MakeChnId(no, 101));
        QCOMPARE(CServiceManager::GetInstance()->NetKBSetCamera(ids), 0);
        Keyboard_Device_Dlg dlg;
        const QStringList all = nodes(dlg.Model());
        QVERIFY(!all.contains(QStringLiteral("Building A [folder_expand.png]")));   // A Roof is offline
        QVERIFY(all.contains(QStringLiteral("Building B [folder_expand.png]")));
    }

    void cameraSharedSentOnce()
    {
        Keyboard_Device_Dlg dlg;
        const qint64 lGate = MakeChnId(1, 101);
        checkNode(dlg.Model(), lGate, TREE_NODE_CAMERA, QStringLiteral("Entrances"));
        checkNode(dlg.Model(), lGate, TREE_NODE_CAMERA, QStringLiteral("Building A"));
        checkNode(dlg.Model(), MakeChnId(5, 101), TREE_NODE_CAMERA);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const QStringList all = cameraTexts();
        QCOMPARE(all.size(), 8);
        QVERIFY(all.contains(QStringLiteral("7:%1").arg(lGate)) || all.contains(QStringLiteral("8:%1").arg(lGate)));
    }

    void nothingChecked_data()
    {
        QTest::addColumn<bool>("walls");
        QTest::addColumn<QString>("notice");
        QTest::newRow("cameras") << false << "Select a camera.";
        QTest::newRow("walls") << true << "Please select a GH video wall.";
    }
    void nothingChecked()
    {
        QFETCH(bool, walls);
        QFETCH(QString, notice);
        test_notices::Notices notices;
        std::unique_ptr<KeyboardPickerDlg> pDlg;
        if (walls)
            pDlg.reset(new Keyboard_TKWall_Dlg);
        else
            pDlg.reset(new Keyboard_Device_Dlg);
        pDlg->on_btnOK_clicked();
        QCOMPARE(notices.Texts(), QStringList{notice});
        QCOMPARE(pDlg->result(), 0);
    }

    void refusedAddStaysOpenUnchecked()
    {
        Keyboard_Device_Dlg dlg;
        checkNode(dlg.Model(), MakeChnId(5, 101), TREE_NODE_CAMERA);
        svc_test::FailOperation("NetKBSetCamera", SVC_ERR_RANGE);
        test_notices::Notices notices;
        dlg.on_btnOK_clicked();
        QCOMPARE(notices.Texts(), QStringList{"Range exceeded."});
        QCOMPARE(dlg.result(), 0);
        QList<qint64> checked;
        dlg.Model()->GetCheckedIds(checked, TREE_NODE_CAMERA, true, false);
        QVERIFY(checked.isEmpty());
        QCOMPARE(cameraTexts().size(), 6);
    }

    // Main Wall and Large Wall are on the keyboard; the operator wall of
    // Decoder 1 is offered; an offline decoder stays as a leaf.
    void wallTree()
    {
        Keyboard_TKWall_Dlg dlg;
        QCOMPARE(nodes(dlg.Model()), (QStringList{"Decoder 1 [dev_RXC.png]", "  Operator Wall [wall.png]",
                                                   "Decoder 2 [dev_RXC.png]"}));
        QList<TreeItem*> lst;
        dlg.Model()->GetAllItems(lst, nullptr);
        QCOMPARE(lst.first()->GetBean().varId.toLongLong(), qint64(301));
        QCOMPARE(svc_test::SetDeviceStatus(302, 0), 0);
        QCOMPARE(CServiceManager::GetInstance()->NetKBRemoveTKWall(1), 0);
        Keyboard_TKWall_Dlg again;
        QCOMPARE(nodes(again.Model()),
                 (QStringList{"Decoder 1 [dev_RXC.png]", "  Main Wall [wall.png]", "  Operator Wall [wall.png]",
                              "Decoder 2 [dev_RXC_offline.png]"}));
    }

    void wallAddedByDevice()
    {
        QCOMPARE(CServiceManager::GetInstance()->NetKBRemoveTKWall(1), 0);
        Keyboard_TKWall_Dlg dlg;
        checkNode(dlg.Model(), 301, TREE_NODE_NONE);   // the device brings its walls
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        std::list<CNetKBTKWallInfo> lst;
        CServiceManager::GetInstance()->NetKBGetTKWall(lst);
        QCOMPARE(int(lst.size()), 3);
        Keyboard_TKWall_Dlg again;
        QCOMPARE(nodes(again.Model()), (QStringList{"Decoder 1 [dev_RXC.png]", "Decoder 2 [dev_RXC.png]"}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

QTEST_MAIN(tst_KeyboardPickers)
#include "tst_keyboard_pickers.moc"
