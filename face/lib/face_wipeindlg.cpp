/*
 * Builds the window for assigning members to other face libraries and supplies the face-specific
 * answers to LibWipeInDlg. The base class owns the button slots and receives the tree and its
 * model through SetTree. It gets the library list, the monitoring state and the question text
 * through the virtual methods overridden here.
 */
#include "face/lib/face_wipeindlg.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FaceWipeInDlg::FaceWipeInDlg(qint64 lLibId, QWidget* parent)
    : LibWipeInDlg(lLibId, parent)
{
    setObjectName(QStringLiteral("FaceWipeInDlg"));
    resize(378, 430);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetTitle(tr("Assign"));
    auto* pMain = new QVBoxLayout(this);
    // The top margin adds the title's height, so the content starts below the title strip.
    pMain->setContentsMargins(9, kTitleHeight + 9, 9, 0);
    auto* pPanel = new QFrame(this);
    pPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setContentsMargins(0, 0, 0, 0);
    auto* pHeader = new QPushButton(tr("Select Library"), pPanel);
    pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    pPanelLayout->addWidget(pHeader);
    auto* pTree = new TreeViewEx(pPanel);
    pTree->setObjectName(QStringLiteral("treeView"));
    pTree->setFrameShape(QFrame::NoFrame);
    // setItemDelegate doesn't take ownership, so the tree is also made the delegate's parent and
    // deletes it.
    pTree->setItemDelegate(new TreeItemDelegate(false, true, pTree));
    pPanelLayout->addWidget(pTree, 1);
    pMain->addWidget(pPanel, 1);
    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), pBottom);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pBottom);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addWidget(pBottom);
    TxtRc::SetDefaultButton(pOk);
    connect(pOk, &QPushButton::clicked, this, &LibWipeInDlg::on_btnOK_clicked);
    connect(pCancel, &QPushButton::clicked, this, &LibWipeInDlg::on_btnCancel_clicked);

    // Done in this constructor because virtual calls made from the base constructor would not
    // reach the overrides of this class.
    SetTree(pTree, new TreeModel(pTree, true));
}

// Returns what the service lists, without filtering out the library the dialog was opened for.
// With nothing listed the result is empty.
QList<LibWipeInDlg::Library> FaceWipeInDlg::Libraries() const
{
    std::list<CFaceLibInfo> lstLib;
    CServiceManager::GetInstance()->FaceGetAllLib(lstLib);
    QList<Library> lst;
    for (const CFaceLibInfo& lib : lstLib)
        lst.append({lib.m_lLibId, lib.m_strLibName});
    return lst;
}

// strName is written only when the result is true. A failed lookup, any result code but 0, counts
// as not monitored.
bool FaceWipeInDlg::IsMonitored(qint64 lLibId, QString& strName) const
{
    CFaceLibInfo info;
    if (CServiceManager::GetInstance()->FaceGetLibInfo(lLibId, info) != 0 || !info.m_bMonitor)
        return false;
    strName = info.m_strLibName;
    return true;
}

// Expects at least one name, since an empty list would take the plural text with no name in it.
// Two libraries A and B give "A, B are already in use...".
QString FaceWipeInDlg::InUseQuestion(const QStringList& lstNames)
{
    const QString strNames = lstNames.join(QStringLiteral(", "));
    if (lstNames.size() == 1)
        return tr("%1 is already in use for monitoring, and the assign operation will be synced to the library on "
                  "the monitoring device and affect the related monitoring task(s). Continue?")
            .arg(strNames);
    return tr("%1 are already in use for monitoring, and the assign operation will be synced to the libraries on "
              "the monitoring device(s) and affect the related monitoring task(s). Continue?")
        .arg(strNames);
}
