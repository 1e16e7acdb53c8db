// Fills a resource tree from the demo site through the service and grabs it
// to $WC_SHOT_DIR/tree.png. Skipped unless WC_SHOT_DIR is set; run it under
// xvfb-run -a so that the grab shows what the screen shows.

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Status 1 counts as online and any other value as offline; types without a case get the unknown
// picture. Type 4 with status 0 gives ":/pic/tree_node/dev_dc_offline.png".
QString DeviceIcon(const CDeviceBean& dev)
{
    const bool bOnline = dev.nStatus == 1;
    QString strName;
    switch (dev.nDevType) {
    case 1: strName = bOnline ? QStringLiteral("dev_nvr") : QStringLiteral("dev_nvr_offline"); break;
    case 2: strName = bOnline ? QStringLiteral("dev_ipc") : QStringLiteral("dev_ipc_offline"); break;
    case 4:
    case 8: strName = bOnline ? QStringLiteral("dev_dc") : QStringLiteral("dev_dc_offline"); break;
    case 16: strName = bOnline ? QStringLiteral("dev_ec") : QStringLiteral("dev_ec_offline"); break;
    default: strName = bOnline ? QStringLiteral("dev_unknown") : QStringLiteral("dev_unknown_offline"); break;
    }
    return QStringLiteral(":/pic/tree_node/%1.png").arg(strName);
}

QString OrgIcon(int nOrgType)
{
    if (nOrgType == 1)
        return QStringLiteral(":/pic/tree_node/group_new_cloud.png");
    if (nOrgType == ORG_TYPE_DOMAIN)
        return QStringLiteral(":/pic/tree_node/group_new_domain.png");
    return QStringLiteral(":/pic/tree_node/group_new_normal.png");
}

// Walks the organisations depth first and appends a node for each one, its devices and their video
// channels. Channel counts travel back up through reference parameters and end up in the labels.
// The model is held by reference and must outlive the filler.
class TreeFiller
{
public:
    explicit TreeFiller(TreeModel& model) : m_model(model) {}

    void Fill()
    {
        std::list<COrgBean> lstTop;
        QCOMPARE(m_svc->OrgGetOrgList(0, lstTop), 0);
        QVERIFY(!lstTop.empty());
        // AddOrg() needs counters to add to; the totals over the top level are not used
        // afterwards.
        int nOnline = 0;
        int nTotal = 0;
        for (const COrgBean& org : lstTop)
            AddOrg(org, nullptr, nOnline, nTotal);
    }

private:
    TreeItem* AddChannel(const CChannelBean& chn, TreeItem* pParent, const QString& strAddress)
    {
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = chn.lChnId;
        bean.strText = QString::fromStdString(chn.strName);
        bean.lNodeType = TREE_NODE_CAMERA;
        bean.nState = chn.nStatus;
        // The address comes from the caller, since a channel node may sit under its device or
        // directly under an organisation.
        bean.varExtra = strAddress;
        proto.SetBean(bean);
        proto.SetIcon(TxtRc::ResourceIconPath(chn));
        proto.SetButtons({{0, QStringLiteral(":/pic/tree/add_normal.png")}});
        proto.SetHoverIcons({QStringLiteral(":/pic/tree/add_active.png")});
        return m_model.AppendItem(&proto, pParent);
    }

    // Adds the organisation and what lies below it; adds its channel
    // counts to the caller's.
    TreeItem* AddOrg(const COrgBean& org, TreeItem* pParent, int& nParentOnline, int& nParentTotal)
    {
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = org.lOrgId;
        bean.strText = QString::fromStdString(org.strName);
        bean.nKind = org.nOrgType;
        proto.SetBean(bean);
        proto.SetIcon(OrgIcon(org.nOrgType));
        // Appended before its contents are known, because the children need a parent node; it is
        // removed again below if none arrive. Later changes go through the returned node, not
        // through proto.
        TreeItem* pNode = m_model.AppendItem(&proto, pParent);
        // Counters of its own, so the label covers this subtree and not the siblings already added
        // to the caller's.
        int nOnline = 0;
        int nTotal = 0;

        std::list<COrgBean> lstSub;
        m_svc->OrgGetOrgList(org.lOrgId, lstSub);
        for (const COrgBean& sub : lstSub)
            AddOrg(sub, pNode, nOnline, nTotal);

        // A domain organisation lists its channels directly, without device rows; the device is
        // looked up for its address.
        if (org.nOrgType == ORG_TYPE_DOMAIN) {
            std::list<CChannelBean> lstChn;
            m_svc->OrgGetExtChnList(org.lOrgId, CHANNEL_TYPE_VIDEO, 0, lstChn);
            for (const CChannelBean& chn : lstChn) {
                // A new bean for each channel, so no address carries over from the one before.
                CDeviceBean dev;
                m_svc->DevGetElement(chn.nDevId, dev);
                AddChannel(chn, pNode, QString::fromStdString(dev.strIp));
                ++nTotal;
                nOnline += chn.nStatus == 1;
            }
        } else {
            std::list<CDeviceBean> lstDev;
            m_svc->OrgGetDevList(org.lOrgId, lstDev);
            for (const CDeviceBean& dev : lstDev) {
                std::list<CChannelBean> lstChn;
                m_svc->DevGetChannelList(dev.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
                // A device without video channels gets no row, and an organisation holding nothing
                // else is then removed as empty.
                if (lstChn.empty())
                    continue;
                TreeItem devProto;
                CTreeItemBean devBean;
                devBean.varId = dev.lDevId;
                devBean.strText = QString::fromStdString(dev.strName);
                devBean.lNodeType = TREE_NODE_DEVICE;
                devBean.nState = dev.nStatus;
                devProto.SetBean(devBean);
                devProto.SetIcon(DeviceIcon(dev));
                TreeItem* pDev = m_model.AppendItem(&devProto, pNode);
                int nDevOnline = 0;
                for (const CChannelBean& chn : lstChn) {
                    AddChannel(chn, pDev, QString::fromStdString(dev.strIp));
                    nDevOnline += chn.nStatus == 1;
                }
                // The label needs the finished count: four channels, three of them with status 1,
                // turn "name" into "name(3/4)".
                pDev->SetText(pDev->GetBean().strText
                              + QStringLiteral("(%1/%2)").arg(nDevOnline).arg(int(lstChn.size())));
                nOnline += nDevOnline;
                nTotal += int(lstChn.size());
            }
        }
        // Lower organisations have already removed themselves if empty, so a chain of empty ones
        // disappears from the bottom up. The early return loses no counts: a counted channel
        // always has a node, so both are zero here.
        if (!pNode->HasChildren()) {
            m_model.RemoveItem(pNode, pParent);
            return nullptr;
        }
        // Sums everything below: a device with 3/4 and a lower organisation with 1/2 give "(4/6)".
        pNode->SetText(pNode->GetBean().strText + QStringLiteral("(%1/%2)").arg(nOnline).arg(nTotal));
        nParentOnline += nOnline;
        nParentTotal += nTotal;
        return pNode;
    }

    TreeModel& m_model;
    CServiceManager* m_svc = CServiceManager::GetInstance();
};

} // namespace

class tst_TreeScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void demoSiteTree();
};

void tst_TreeScreenshot::demoSiteTree()
{
    const QString strShotDir = qEnvironmentVariable("WC_SHOT_DIR");
    // Skips before the service is set up, so there is nothing to undo.
    if (strShotDir.isEmpty())
        QSKIP("WC_SHOT_DIR is not set");

    // Deleted when the function returns, which comes after CleanupService() at the end, so the
    // service does not lose its data directory while running.
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    // The paths have to be in place before StartupService().
    svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
    svc_test::SetDataPath(dataDir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);

    // A fixed font and size keep row heights and text widths independent of the desktop's default
    // font.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Resource tree"));
    window.setStyleSheet(QStringLiteral(
        "QWidget{background-color:#222730;}"
        "QScrollBar:vertical{background:#222730;width:8px;margin:0;border:none;}"
        "QScrollBar::handle:vertical{background:#4A5260;min-height:24px;border-radius:4px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0;border:none;background:none;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"));
    auto* pLayout = new QVBoxLayout(&window);
    pLayout->setContentsMargins(7, 7, 7, 9);
    auto* pView = new TreeViewEx(&window);
    pView->setStyleSheet(QStringLiteral(
        "TreeViewEx{background-color:#222730;color:#FFFFFF;border:none;}"
        "TreeViewEx::branch{background:#222730;}"
        "TreeViewEx::branch:has-children:closed{image:url(:/pic/tree/tree_unfold.png);}"
        "TreeViewEx::branch:has-children:open{image:url(:/pic/tree/tree_fold.png);}"));
    pView->setIndentation(20);
    pLayout->addWidget(pView);
    TreeModel model(pView, true);
    // setItemDelegate() does not take ownership. Declared after the window, the delegate and the
    // model are destroyed before it.
    TreeItemDelegate delegate(true, false);
    pView->setModel(&model);
    pView->setItemDelegate(&delegate);
    pView->SetDragEnabled(true, false, false, true);

    // The filler appends and removes nodes without announcing rows, so its whole run stays between
    // BeginReload() and EndReload().
    model.BeginReload(false, true);
    TreeFiller filler(model);
    filler.Fill();
    // A failed check inside Fill() returns from Fill() alone; without this test the function would
    // carry on with a partly filled model.
    if (QTest::currentTestFailed())
        return;
    model.EndReload(false, false);
    model.SetExpandAll(true);

    // Check one device, select a channel of another and hover a third row.
    QList<TreeItem*> lstAll;
    model.GetAllItems(lstAll);
    TreeItem* pChecked = nullptr;
    TreeItem* pSelected = nullptr;
    // One pass in list order: the first device becomes the checked one, then the first later
    // camera with a different parent becomes the selected one. The check and the selection
    // therefore show in separate branches.
    for (TreeItem* p : qAsConst(lstAll)) {
        if (!pChecked && p->GetBean().lNodeType == TREE_NODE_DEVICE)
            pChecked = p;
        else if (pChecked && !pSelected && p->GetBean().lNodeType == TREE_NODE_CAMERA && p->Parent() != pChecked)
            pSelected = p;
    }
    // Fails for a site where no camera under another parent follows the first device.
    QVERIFY(pChecked && pSelected);
    model.setData(model.IndexOf(pChecked), int(Qt::Checked), Qt::CheckStateRole);
    pView->setCurrentIndex(model.IndexOf(pSelected));
    // Fold the second building and the parking so that more of the site shows.
    for (TreeItem* p : qAsConst(lstAll)) {
        const QString strText = p->GetBean().strText;
        // Compared by prefix, because the labels were extended with counts such as "(3/4)".
        if (strText.startsWith(QLatin1String("Building B")) || strText.startsWith(QLatin1String("NVR Parking")))
            pView->collapse(model.IndexOf(p));
    }

    window.resize(340, 820);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // the paint reaches the X server's picture without a signal

    // Reads the window's pixels from the screen instead of rendering the widget again, which is
    // why it must be exposed and painted first.
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    QVERIFY(!shot.isNull());
    // mkpath() also succeeds when the directory already exists, so repeated runs overwrite the
    // same tree.png.
    QVERIFY(QDir().mkpath(strShotDir));
    const QString strPath = QDir(strShotDir).filePath(QStringLiteral("tree.png"));
    QVERIFY(shot.save(strPath));
    qInfo("wrote %s", qPrintable(strPath));

    // The service stops and its instance goes before the paths are reset, so it never runs with
    // them cleared. The filler's service pointer is stale from DelInstance() on.
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
    svc_test::SetModulePath(QString());
}

QTEST_MAIN(tst_TreeScreenshot)
#include "tst_tree_screenshot.moc"
