// The channel picker of the resource numbers: the tree it offers, the
// stream restriction, Import Selected and Import All, removing a picked
// channel, what it hands over (64-bit ids, the stream chosen at the end) and
// what it does when the service fails.

#include "favourites/chnlres_dlg.h"

#include "tests/message_box_watcher.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QComboBox>
#include <QtTest>

namespace {

const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kLobby = MakeChnId(1, 201);
const CHN_ID kHdmiIn1 = MakeChnId(101, 301);    // a local input: its id needs more than 32 bits
const qint64 kNvrB = 102;

QStringList textsOf(const TreeModel* pModel, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int nRow = 0; nRow < pModel->rowCount(parent); ++nRow)
        out << pModel->index(nRow, 0, parent).data().toString();
    return out;
}

TreeItem* nodeOf(const TreeModel* pModel, qint64 lId)
{
    return pModel->FindItem(QVariant(lId), TREE_NODE_NONE);
}

void check(TreeModel* pModel, qint64 lId)
{
    TreeItem* pItem = nodeOf(pModel, lId);
    QVERIFY2(pItem, qPrintable(QString::number(lId)));
    QVERIFY(pModel->setData(pModel->IndexOf(pItem), int(Qt::Checked), Qt::CheckStateRole));
}

int channelCount(const TreeModel* pModel)
{
    QList<TreeItem*> lst;
    pModel->GetAllItems(lst);
    int n = 0;
    for (const TreeItem* pItem : lst)
        n += pItem->Record().lNodeType == TREE_NODE_CAMERA || pItem->Record().lNodeType == TREE_NODE_LOCAL_INPUT;
    return n;
}

// 7 local inputs, 4 IPC cameras, 5 recorders with 8 cameras each.
const int kAllChannels = 7 + 4 + 5 * 8;

} // namespace

class tst_ChnlResDlg : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(m_site.Start(), 0); }
    void cleanup() { m_site.Stop(); }

    void tree()
    {
        ChnlResDlg dlg;
        const TreeModel* pModel = dlg.EncModel();
        QCOMPARE(textsOf(pModel), (QStringList{QStringLiteral("Signal Source"), QStringLiteral("IPC"),
                                               QStringLiteral("NVR Building A"), QStringLiteral("NVR Building B"),
                                               QStringLiteral("NVR Parking"), QStringLiteral("北京录像机"),
                                               QStringLiteral("上海录像机")}));
        QCOMPARE(textsOf(pModel, pModel->index(0, 0)).size(), 7);
        QCOMPARE(textsOf(pModel, pModel->index(1, 0)),
                 (QStringList{QStringLiteral("Lobby PTZ"), QStringLiteral("Parking Barrier"), QStringLiteral("朝阳前门"),
                              QStringLiteral("Roof Overview")}));
        QCOMPARE(channelCount(pModel), kAllChannels);
        // Ids and addresses of the three kinds of channel node.
        const TreeItem* pInput = nodeOf(pModel, kHdmiIn1);
        QVERIFY(pInput);
        QCOMPARE(pInput->Record().lNodeType, int(TREE_NODE_LOCAL_INPUT));
        QCOMPARE(pInput->Record().varExtra.toString(), QStringLiteral("192.0.2.31"));
        QCOMPARE(nodeOf(pModel, kLobby)->Record().varExtra.toString(), QStringLiteral("192.0.2.21"));
        const TreeItem* pA1 = nodeOf(pModel, kA1);
        QCOMPARE(pA1->Parent()->GetText(), QStringLiteral("NVR Building A"));
        QCOMPARE(pA1->Record().varExtra.toString(), QStringLiteral("192.0.2.11"));
        QCOMPARE(pA1->GetIcon(), QStringLiteral(":/pic/tree_node/chn_video.png"));
        // The offline recorder and its cameras.
        const TreeItem* pParking = nodeOf(pModel, 103);
        QCOMPARE(pParking->GetIcon(), QStringLiteral(":/pic/tree_node/dev_nvr_offline.png"));
        QCOMPARE(pParking->Child(0)->GetIcon(), QStringLiteral(":/pic/tree_node/chn_video_offline.png"));
        QVERIFY(dlg.Selected().isEmpty());
        QCOMPARE(dlg.GroupModel()->rowCount(), 0);
    }

    // The tree opened shows every channel although "Main Stream" shows;
    // another stream keeps the channels that offer it (and the local
    // inputs), with the check marks of what remains.
    void streams()
    {
        ChnlResDlg dlg;
        QCOMPARE(dlg.StreamCombo()->currentText(), QStringLiteral("Main Stream"));
        check(dlg.EncModel(), kA1);
        dlg.StreamCombo()->setCurrentIndex(1);
        QCOMPARE(channelCount(dlg.EncModel()), kAllChannels);
        QVERIFY(nodeOf(dlg.EncModel(), kA1)->IsChecked());
        dlg.StreamCombo()->setCurrentIndex(2);  // no camera offers a third stream
        QCOMPARE(channelCount(dlg.EncModel()), 7);
        QCOMPARE(textsOf(dlg.EncModel()).size(), 7);    // the recorders stay, empty
        QCOMPARE(dlg.EncModel()->rowCount(dlg.EncModel()->index(1, 0)), 0);
        QVERIFY(dlg.Selected().isEmpty());
    }

    // Checked channels of every kind come in, in tree order, a recorder's
    // camera too; a checked recorder brings the cameras checked with it.
    void importSelected()
    {
        test_notices::Notices notices;
        ChnlResDlg dlg;
        check(dlg.EncModel(), kA1);
        check(dlg.EncModel(), kLobby);
        check(dlg.EncModel(), kHdmiIn1);
        dlg.on_btnImportSel_clicked();
        QCOMPARE(dlg.Selected(), (QList<CHN_ID>{kHdmiIn1, kLobby, kA1}));
        QCOMPARE(textsOf(dlg.GroupModel()),
                 (QStringList{QStringLiteral("Decoder 1 HDMI In 1"), QStringLiteral("Lobby PTZ"), QStringLiteral("A Entrance")}));
        QVERIFY(!nodeOf(dlg.EncModel(), kA1)->IsChecked());
        QCOMPARE(notices.Count(), 0);

        // Only the cameras the keyword shows are checked with the recorder;
        // A1 again stays once.
        dlg.onFilterEnc(QStringLiteral("Entrance"));
        check(dlg.EncModel(), kNvrB);
        check(dlg.EncModel(), kA1);
        dlg.on_btnImportSel_clicked();
        QCOMPARE(dlg.Selected(), (QList<CHN_ID>{kHdmiIn1, kLobby, kA1, MakeChnId(1, kNvrB)}));

        // Nothing checked: a notice, the selection stays.
        dlg.on_btnImportSel_clicked();
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select a channel.")});
        QCOMPARE(dlg.Selected().size(), 4);
    }

    // Every channel of the tree, hidden ones too, replaces the selection.
    void importAll()
    {
        ChnlResDlg dlg;
        check(dlg.EncModel(), kA1);
        dlg.on_btnImportSel_clicked();
        dlg.onFilterEnc(QStringLiteral("Lobby"));
        check(dlg.EncModel(), kLobby);
        dlg.on_btnImportAll_clicked();
        QCOMPARE(dlg.Selected().size(), kAllChannels);
        QCOMPARE(dlg.Selected().count(kA1), 1);
        QVERIFY(dlg.Selected().contains(kHdmiIn1));
        QCOMPARE(dlg.GroupModel()->rowCount(), kAllChannels);
        QVERIFY(!nodeOf(dlg.EncModel(), kLobby)->IsChecked());
    }

    // A tree without channels imports nothing and keeps what was picked.
    void importAllFromEmptyTree()
    {
        test_notices::Notices notices;
        ChnlResDlg dlg;
        check(dlg.EncModel(), kA1);
        dlg.on_btnImportSel_clicked();
        svc_test::FailOperation("OrgGetExtChnList", SVC_ERR_DB_OPERATE);
        dlg.StreamCombo()->setCurrentIndex(2);      // no camera, and the inputs fail
        QCOMPARE(channelCount(dlg.EncModel()), 0);
        dlg.on_btnImportAll_clicked();
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select a channel.")});
        QCOMPARE(dlg.Selected(), QList<CHN_ID>{kA1});
        QCOMPARE(dlg.GroupModel()->rowCount(), 1);
    }

    // The row whose button was pressed goes, whichever row is current.
    void removeRow()
    {
        ChnlResDlg dlg;
        for (CHN_ID lId : {kHdmiIn1, kLobby, kA1})
            check(dlg.EncModel(), lId);
        dlg.on_btnImportSel_clicked();
        dlg.GroupTree()->setCurrentIndex(dlg.GroupModel()->index(0, 0));
        QModelIndex index = dlg.GroupModel()->index(2, 0);
        dlg.on_pushTreeItemButton(4, index);   // another button: nothing
        QCOMPARE(dlg.Selected().size(), 3);
        MessageBoxWatcher watcher;
        dlg.on_pushTreeItemButton(ChnlResDlg::kRemoveButton, index);
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
        QCOMPARE(dlg.Selected(), (QList<CHN_ID>{kHdmiIn1, kLobby}));
        QCOMPARE(textsOf(dlg.GroupModel()), (QStringList{QStringLiteral("Decoder 1 HDMI In 1"), QStringLiteral("Lobby PTZ")}));
        // The address stays after a removal.
        QCOMPARE(nodeOf(dlg.GroupModel(), kLobby)->Record().varExtra.toString(), QStringLiteral("192.0.2.21"));
    }

    // Each entry carries the whole channel id and the stream chosen when
    // they are handed over, not the one the tree was built for.
    void handedOver()
    {
        ChnlResDlg dlg;
        check(dlg.EncModel(), kHdmiIn1);
        check(dlg.EncModel(), kA1);
        dlg.on_btnImportSel_clicked();
        dlg.StreamCombo()->setCurrentIndex(1);
        QList<CChnlOrderInfo> lst;
        dlg.GetSelected(lst);
        QCOMPARE(lst.size(), 2);
        QCOMPARE(lst[0].nIndex, 0);
        QCOMPARE(lst[0].nChnId, kHdmiIn1);
        QCOMPARE(lst[1].nIndex, 1);
        QCOMPARE(lst[1].nChnId, kA1);
        for (const CChnlOrderInfo& e : lst) {
            QCOMPARE(e.nStream, 1);
            QCOMPARE(e.nResId, 0u);
        }
        dlg.StreamCombo()->setCurrentIndex(0);
        lst.clear();
        dlg.GetSelected(lst);
        QCOMPARE(lst[1].nStream, 0);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // A picked channel the service cannot read is not shown but handed over.
    void unreadableChannelStaysPicked()
    {
        ChnlResDlg dlg;
        svc_test::FailOperation("GetChnInfo", SVC_ERR_NOT_FOUND, 1);
        dlg.on_btnImportAll_clicked();
        QCOMPARE(dlg.Selected().size(), kAllChannels);
        QCOMPARE(dlg.GroupModel()->rowCount(), kAllChannels - 1);
        QVERIFY(!nodeOf(dlg.GroupModel(), dlg.Selected().front()));
        QList<CChnlOrderInfo> lst;
        dlg.GetSelected(lst);
        QCOMPARE(lst.size(), kAllChannels);
    }

    // Without the device map the tree is not built, and a later stream
    // change leaves it as it was.
    void deviceMapFails()
    {
        svc_test::FailOperation("DevGetAllDevAndCameraMap", SVC_ERR_DB_OPERATE);
        ChnlResDlg dlg;
        QCOMPARE(dlg.EncModel()->rowCount(), 0);
        svc_test::ClearFailures();
        dlg.StreamCombo()->setCurrentIndex(1);
        QCOMPARE(channelCount(dlg.EncModel()), kAllChannels);
        svc_test::FailOperation("DevGetAllDevAndCameraMap", SVC_ERR_DB_OPERATE);
        dlg.StreamCombo()->setCurrentIndex(2);
        QCOMPARE(channelCount(dlg.EncModel()), kAllChannels);
    }

    void cancel()
    {
        ChnlResDlg dlg;
        dlg.on_btnCancel_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

private:
    demo_service::Fixture m_site;
};

QTEST_MAIN(tst_ChnlResDlg)
#include "tst_chnlres_dlg.moc"
