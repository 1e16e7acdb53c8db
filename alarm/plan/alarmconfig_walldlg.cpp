#include "alarmconfig_walldlg.h"

#include "plan_notice.h"
#include "soundtextedit.h"
#include "wall_taskchnpanel.h"

#include "framework/mymessagbox.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_splitdlg.h"
#include "wall/page/wall_ctrlpanel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"
#include "widgets/inputs/playselectstream.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kExclude[] = "/\\*<>|&${}";
const int kBudget = 127;

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* p = new QLabel(text, parent);
    p->setObjectName(QLatin1String(name));
    return p;
}

} // namespace

AlarmConfigWallDlg::AlarmConfigWallDlg(qint64 lTaskId, qint64 lWallId, QWidget* parent) : DialogEx(parent)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    m_mapExpr.insert(0, tr("Alarm Source"));
    m_mapExpr.insert(1, tr("Alarm Time"));
    m_mapExpr.insert(2, tr("Alarm Type"));
    m_lstExprCost << 50 << 20 << 38;
    BuildForm();
    FillWalls();
    m_lTaskId = lTaskId;
    m_bAdd = lTaskId == -1;
    if (m_bAdd) {
        const int nIndex = lWallId == -1 ? -1 : m_pWallBox->findData(QVariant(qint64(lWallId)));
        if (nIndex >= 0) {
            m_pWallBox->setCurrentIndex(nIndex);
            OnSelWall(nIndex);
        }
    } else {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CVideoWallScene oScene;
        // A task that cannot be read opens nothing: OK would overwrite it.
        m_nLoadResult = pSvc->AlarmGetTask(m_lTaskId, oScene);
        if (m_nLoadResult == 0) {
            CVideoWallInfo oWall;
            CRXCCapability oCap;
            pSvc->VideoWallGetWall(oScene.m_lWallId, oWall);
            pSvc->VideoWallGetCap(oWall, oCap);
            m_pName->setText(QString::fromStdString(oScene.m_strName));
            m_pDesc->setPlainText(QString::fromStdString(oScene.m_strDesc));
            m_pText->setText(ToShown(oScene.m_strAlarmText));
            if (oScene.m_nFontSize != 0) {
                m_pSizeBox->setCurrentIndex(1);
                m_pSlider->setValue(oScene.m_nFontSize);
                m_pSizeEdit->setText(QString::number(oScene.m_nFontSize));
            }
            if (oScene.m_nTextPos >= 0 && oScene.m_nTextPos <= 2)
                m_pPosBox->setCurrentIndex(oScene.m_nTextPos);
            m_pWallBox->setCurrentIndex(m_pWallBox->findData(QVariant(qint64(oScene.m_lWallId))));
            if (oWall.GetType() == VIDEOWALL_TYPE_RXC && !oCap.bRoaming)
                oCap.nSplitMode = 0;
            oScene.m_lstLed.clear();
            ShowWall(oWall, oCap, oScene);
        }
    }
    m_pCtrl->SetWallScene(m_pScene);
    m_pCtrl->HideLedPage();
    m_pCtrl->SetCurPane(m_pScene->GetSelPane());
    slotAlarmTextChanged();
}

AlarmConfigWallDlg::~AlarmConfigWallDlg() = default;

void AlarmConfigWallDlg::BuildForm()
{
    setObjectName(QStringLiteral("AlarmConfigWallDlg"));
    resize(1095, 861);
    SetTitle(tr("Alarm to Video Wall Task Info"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    pLayout->setSpacing(20);
    pLayout->setContentsMargins(10, 45, 10, 20);

    auto* pTop = new QHBoxLayout;
    pTop->setSpacing(50);
    auto* pNameRow = new QHBoxLayout;
    pNameRow->addWidget(label("label", tr("Name"), this));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedWidth(200);
    m_pName->SetInputLimit(1, 64, 1);
    pNameRow->addWidget(m_pName);
    pTop->addLayout(pNameRow);
    auto* pWallRow = new QHBoxLayout;
    pWallRow->addWidget(label("label_3", tr("Video Wall"), this));
    m_pWallBox = new QComboBox(this);
    m_pWallBox->setObjectName(QStringLiteral("cbxWall"));
    m_pWallBox->setMinimumWidth(200);
    m_pWallBox->setView(new QListView(m_pWallBox));
    pWallRow->addWidget(m_pWallBox);
    pTop->addLayout(pWallRow);
    pTop->addStretch(1);
    pLayout->addLayout(pTop);

    auto* pMid = new QHBoxLayout;
    pMid->setSpacing(10);
    auto* pLeft = new QFrame(this);
    pLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    pLeft->setFixedWidth(250);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    pLeftLayout->setSpacing(0);
    auto* pTitle = new QPushButton(tr("Video Channel"), pLeft);
    pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pLeftLayout->addWidget(pTitle);
    auto* pGroup = new QFrame(pLeft);
    pGroup->setObjectName(QStringLiteral("AlarmGroupPanel"));
    pGroup->setMinimumHeight(90);
    auto* pGroupLayout = new QVBoxLayout(pGroup);
    pGroupLayout->setContentsMargins(0, 0, 0, 0);
    pGroupLayout->setSpacing(0);
    auto* pBtnPanel = new QFrame(pGroup);
    pBtnPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pBtnRow = new QHBoxLayout(pBtnPanel);
    pBtnRow->setContentsMargins(6, 4, 6, 4);
    auto* pToSel = new QPushButton(pBtnPanel);
    pToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    pToSel->setToolTip(tr("Play on Screen"));
    auto* pToAll = new QPushButton(pBtnPanel);
    pToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    pToAll->setToolTip(tr("Play on Wall"));
    pBtnRow->addWidget(pToSel);
    pBtnRow->addWidget(pToAll);
    pBtnRow->addStretch(1);
    pGroupLayout->addWidget(pBtnPanel);
    m_pChnPanel = new WallTaskChnPanel(pGroup);
    m_pChnPanel->setObjectName(QStringLiteral("oDevicePanel"));
    pGroupLayout->addWidget(m_pChnPanel, 1);
    pLeftLayout->addWidget(pGroup, 1);
    pMid->addWidget(pLeft);
    auto* pRight = new QFrame(this);
    pRight->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    m_pScene = new WallScene(false, pRight);
    m_pScene->setObjectName(QStringLiteral("oWallArea"));
    m_pScene->SetSceneMode(2);
    pRightLayout->addWidget(m_pScene, 1);
    m_pCtrl = new WallCtrlPanel(pRight);
    m_pCtrl->setObjectName(QStringLiteral("oCtrlPanel"));
    pRightLayout->addWidget(m_pCtrl);
    pMid->addWidget(pRight, 1);
    pLayout->addLayout(pMid, 1);

    auto* pText = new QVBoxLayout;
    pText->setSpacing(8);
    auto* pTextRow = new QHBoxLayout;
    QLabel* pContent = label("label_4", tr("Alarm Content"), this);
    pContent->setMinimumWidth(85);
    pTextRow->addWidget(pContent);
    m_pText = new SoundTextEdit(this);
    m_pText->setObjectName(QStringLiteral("oAlarmTextEdit"));
    m_pText->setMinimumWidth(300);
    m_pText->setPlaceholderText(tr("Please enter alarm text or select expression"));
    m_pText->SetExpressions(m_mapExpr.values());
    m_pText->SetLengthTip(QLatin1String(kExclude), 0, 42);
    pTextRow->addWidget(m_pText);
    m_pExprBtn = new QPushButton(tr("Expression"), this);
    m_pExprBtn->setObjectName(QStringLiteral("btnStep"));
    m_pExprMenu = new QMenu(this);
    m_pExprBtn->setMenu(m_pExprMenu);
    pTextRow->addWidget(m_pExprBtn);
    pTextRow->addStretch(1);
    pText->addLayout(pTextRow);
    auto* pFontRow = new QHBoxLayout;
    pFontRow->addWidget(label("label_6", tr("Text Position"), this));
    m_pPosBox = new QComboBox(this);
    m_pPosBox->setObjectName(QStringLiteral("cbxFontPosition"));
    m_pPosBox->setMinimumWidth(200);
    m_pPosBox->setView(new QListView(m_pPosBox));
    m_pPosBox->addItem(tr("Top"), 0);
    m_pPosBox->addItem(tr("Middle"), 1);
    m_pPosBox->addItem(tr("Bottom"), 2);
    m_pPosBox->setCurrentIndex(1);
    pFontRow->addWidget(m_pPosBox);
    pFontRow->addSpacing(30);
    pFontRow->addWidget(label("label_5", tr("Font Size"), this));
    m_pSizeBox = new QComboBox(this);
    m_pSizeBox->setObjectName(QStringLiteral("cbxFoSizChoice"));
    m_pSizeBox->setMinimumWidth(200);
    m_pSizeBox->setView(new QListView(m_pSizeBox));
    m_pSizeBox->addItem(tr("Auto"), 0);
    m_pSizeBox->addItem(tr("Custom"), 1);
    pFontRow->addWidget(m_pSizeBox);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName(QStringLiteral("silderFontSize"));
    m_pSlider->setRange(48, 1024);
    m_pSlider->hide();
    pFontRow->addWidget(m_pSlider, 1);
    m_pSizeEdit = new CustomEdit(this);
    m_pSizeEdit->setObjectName(QStringLiteral("EditFontsize"));
    m_pSizeEdit->setFixedSize(40, 21);
    m_pSizeEdit->SetNumRange(1024, 48, nullptr);
    m_pSizeEdit->setText(QStringLiteral("48"));
    m_pSizeEdit->hide();
    pFontRow->addWidget(m_pSizeEdit);
    pFontRow->addStretch(1);
    pText->addLayout(pFontRow);
    auto* pDescRow = new QHBoxLayout;
    QLabel* pRemarks = label("label_2", tr("Remarks"), this);
    pRemarks->setMinimumWidth(83);
    pDescRow->addWidget(pRemarks);
    m_pDesc = new MulitLineEdit(this);
    m_pDesc->setObjectName(QStringLiteral("oDescEdit"));
    m_pDesc->setFixedHeight(60);
    m_pDesc->SetLimit(128, 0);
    pDescRow->addWidget(m_pDesc, 1);
    pText->addLayout(pDescRow);
    pLayout->addLayout(pText);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    TxtRc::SetDefaultButton(pOk);

    connect(m_pWallBox, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigWallDlg::OnSelWall);
    connect(m_pScene, &WallScene::select_changed, this, &AlarmConfigWallDlg::OnSelChanged);
    connect(m_pScene, &WallScene::sel_chn, this, &AlarmConfigWallDlg::OnSelCamera);
    connect(pToSel, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToSelScreen);
    connect(pToAll, &QPushButton::clicked, this, &AlarmConfigWallDlg::OnPlayToWall);
    connect(m_pCtrl->GetSplitJointBtn(), &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSplitJoint);
    connect(m_pCtrl->GetSortByPosBtn(), &QPushButton::clicked, this, &AlarmConfigWallDlg::OnSortByPos);
    connect(m_pText, &QLineEdit::textChanged, this, &AlarmConfigWallDlg::slotAlarmTextChanged);
    connect(m_pExprMenu, &QMenu::triggered, this, &AlarmConfigWallDlg::slotTriggered);
    connect(m_pSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmConfigWallDlg::slotFontSizeSelChanged);
    connect(m_pSlider, &QSlider::valueChanged, this, &AlarmConfigWallDlg::slotsliderValueChanged);
    connect(m_pSizeEdit, &QLineEdit::editingFinished, this, &AlarmConfigWallDlg::slotEditValueChanged);
    connect(pOk, &QPushButton::clicked, this, &AlarmConfigWallDlg::on_btnOK_clicked);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AlarmConfigWallDlg::FillWalls()
{
    m_pWallBox->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->VideoWallGetList(lstWall);
    for (CVideoWallInfo& oWall : lstWall) {
        CRXCCapability oCap;
        if (pSvc->VideoWallGetCap(oWall, oCap) == 0 && oCap.bDecodes)
            m_pWallBox->addItem(QString::fromStdString(oWall.strName), QVariant(qint64(oWall.lWallId)));
    }
    m_pWallBox->setCurrentIndex(-1);
}

QString AlarmConfigWallDlg::ToStored(const QString& strShown) const
{
    QString s = strShown;
    for (auto it = m_mapExpr.cbegin(); it != m_mapExpr.cend(); ++it)
        s.replace(QStringLiteral("${%1}").arg(it.value()), QStringLiteral("${%1}").arg(it.key()));
    return s;
}

QString AlarmConfigWallDlg::ToShown(const QString& strStored) const
{
    QString s = strStored;
    for (auto it = m_mapExpr.cbegin(); it != m_mapExpr.cend(); ++it)
        s.replace(QStringLiteral("${%1}").arg(it.key()), QStringLiteral("${%1}").arg(it.value()));
    return s;
}

int AlarmConfigWallDlg::MaxLengthFor(const QString& strShown) const
{
    int nBudget = kBudget;
    int nCount = 0;
    for (auto it = m_mapExpr.cbegin(); it != m_mapExpr.cend(); ++it) {
        const QString strForm = QStringLiteral("${%1}").arg(it.value());
        if (strShown.contains(strForm)) {
            nCount += strForm.size();
            nBudget -= m_lstExprCost.value(it.key());
        }
    }
    return nBudget / 3 + nCount;
}

bool AlarmConfigWallDlg::ComposedWindows() const
{
    return m_lShownWall != -1 && !m_pScene->GetCurScene().m_lstWnd.empty();
}

void AlarmConfigWallDlg::ShowWall(CVideoWallInfo& oWall, CRXCCapability& oCap, CVideoWallScene& oScene)
{
    oScene.m_lWallId = oWall.lWallId;
    m_pScene->SetWallInfo(oWall, oCap);
    m_pScene->SetScene(oScene);
    m_pScene->FinishBuild();
    m_pCtrl->SetWallScene(m_pScene);
    m_pCtrl->HideLedPage();
    m_pCtrl->HideWndAudio();
    m_lShownWall = oWall.lWallId;
    OnSortByPos();
}

void AlarmConfigWallDlg::OnSelWall(int nIndex)
{
    const qint64 lWallId = m_pWallBox->itemData(nIndex).toLongLong();
    const int nShown = m_pWallBox->findData(QVariant(qint64(m_lShownWall)));
    // The wall shown already keeps its composition.
    if (nIndex < 0 || lWallId == m_lShownWall)
        return;
    if (ComposedWindows()
        && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                                tr("Changing the video wall discards the windows of the task. Continue?"))
               != 1) {
        m_pWallBox->setCurrentIndex(nShown);
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    int nRet = pSvc->VideoWallGetWall(lWallId, oWall);
    CRXCCapability oCap;
    CVideoWallScene oScene;
    if (nRet == 0) {
        pSvc->VideoWallGetCap(oWall, oCap);
        nRet = pSvc->VideoWallGetCurScene(lWallId, oWall.GetType(), oScene);
    }
    if (nRet != 0) {
        PlanNotice::WarnCode(nRet);
        m_pWallBox->setCurrentIndex(nShown);
        return;
    }
    oScene.m_oGroupWnd = CVideoWallSceneGroupWndBean();
    oScene.m_lstLed.clear();
    oScene.m_lstBaseMap.clear();
    oScene.m_lstPatrol.clear();
    if (oCap.bRoaming) {
        oScene.m_lstWnd.clear();
    } else {
        for (CVideoWallSceneWndBean& w : oScene.m_lstWnd) {
            w.m_nLayout = 0;
            w.m_mapSubWnd.clear();
            w.m_bSeqPaused = 0;
            w.m_lSeqId = 0;
        }
        if (oWall.GetType() == VIDEOWALL_TYPE_RXC)
            oCap.nSplitMode = 0;
    }
    ShowWall(oWall, oCap, oScene);
}

void AlarmConfigWallDlg::OnSelChanged()
{
    m_pCtrl->SetCurPane(m_pScene->GetSelPane());
}

void AlarmConfigWallDlg::OnSelCamera(CHN_ID lChnId)
{
    if (lChnId > 0)
        m_pChnPanel->SetCurrentChn(lChnId);
}

void AlarmConfigWallDlg::PlayChecked(bool bOnlyThisWnd)
{
    QList<qint64> lstId;
    if (!m_pChnPanel->GetCheckedChnIds(lstId, true, true) || lstId.isEmpty())
        return;
    WallPane* pPane = m_pScene->GetSelPane();
    if (!pPane) {
        PlanNotice::Warn(tr("Please select a window."));
        return;
    }
    PlaySelectStream oDlg(this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    QList<CHN_ID> lstChn;
    for (qint64 lId : lstId)
        lstChn << CHN_ID(lId);
    pPane->BatchPlay(lstChn, oDlg.GetStream(), bOnlyThisWnd);
    m_pChnPanel->UncheckAll();
}

void AlarmConfigWallDlg::OnPlayToSelScreen()
{
    PlayChecked(true);
}

void AlarmConfigWallDlg::OnPlayToWall()
{
    PlayChecked(false);
}

void AlarmConfigWallDlg::OnSplitJoint()
{
    if (m_lShownWall == -1)
        return;
    CVideoWallScene oCopy = m_pScene->GetCurScene();
    WallSplitDlg oDlg(oCopy, 2, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    const std::list<CVideoWallSceneWndInfo> lstWnd = oDlg.GetSpliceWnds();
    oCopy.m_lstLed.clear();
    oCopy.m_lstWnd.clear();
    int nId = -1;
    for (const CVideoWallSceneWndInfo& oInfo : lstWnd) {
        CVideoWallSceneWndBean oWnd;
        static_cast<CVideoWallSceneWndInfo&>(oWnd) = oInfo;
        oWnd.m_nLayout = 0;
        oWnd.m_lSeqId = 0;
        oWnd.m_nWndId = nId--;
        oCopy.m_lstWnd.push_back(oWnd);
    }
    m_pScene->SetScene(oCopy);
    m_pScene->FinishBuild();
    m_pCtrl->SetWallScene(m_pScene);
}

void AlarmConfigWallDlg::OnSortByPos()
{
    m_pScene->SortByPos();
}

void AlarmConfigWallDlg::slotAlarmTextChanged()
{
    const QString strText = m_pText->text();
    const int nCursor = m_pText->cursorPosition();
    m_pExprBtn->setEnabled(true);
    m_pExprMenu->clear();
    for (auto it = m_mapExpr.cbegin(); it != m_mapExpr.cend(); ++it) {
        const QString strForm = QStringLiteral("${%1}").arg(it.value());
        if (!strText.contains(strForm))
            m_pExprMenu->addAction(strForm);
    }
    if (m_pExprMenu->actions().isEmpty())
        m_pExprBtn->setEnabled(false);
    m_pText->setMaxLength(MaxLengthFor(strText));
    m_pText->setCursorPosition(nCursor);
}

void AlarmConfigWallDlg::slotTriggered(QAction* pAction)
{
    if (!pAction) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                "alarmconfig_walldlg", __LINE__, QStringLiteral("action is null"));
        return;
    }
    const QString strText = m_pText->text();
    const int nCursor = m_pText->cursorPosition();
    QString strLeft = strText.left(nCursor) + pAction->text();
    const QString strRight = strText.mid(nCursor);
    for (auto it = m_mapExpr.cbegin(); it != m_mapExpr.cend(); ++it) {
        if (!pAction->text().contains(it.value()))
            continue;
        if ((m_pText->maxLength() - strText.size()) * 3 < m_lstExprCost.value(it.key())) {
            QToolTip::showText(QCursor::pos(), tr("%1 to %2 characters, excluding %3")
                                                   .arg(0)
                                                   .arg(42)
                                                   .arg(QLatin1String(kExclude)));
            strLeft.chop(pAction->text().size());
        }
    }
    if (strLeft + strRight == strText)
        return;
    // The longer text needs the room first.
    m_pText->setMaxLength(MaxLengthFor(strLeft + strRight));
    m_pText->setText(strLeft + strRight);
    m_pText->setCursorPosition(strLeft.size());
}

void AlarmConfigWallDlg::slotFontSizeSelChanged(int lIndex)
{
    m_pSlider->setVisible(lIndex == 1);
    m_pSizeEdit->setVisible(lIndex == 1);
}

void AlarmConfigWallDlg::slotsliderValueChanged(int lValue)
{
    if (lValue >= 48 && lValue <= 1024)
        m_pSizeEdit->setText(QString::number(lValue));
}

void AlarmConfigWallDlg::slotEditValueChanged()
{
    m_pSlider->setValue(m_pSizeEdit->text().toInt());
}

CVideoWallScene AlarmConfigWallDlg::ComposedTask()
{
    CVideoWallScene oTask = m_pScene->GetCurScene();
    oTask.m_lWallId = m_pWallBox->currentIndex() >= 0 ? m_pWallBox->currentData().toLongLong() : 0;
    oTask.m_lSceneId = m_lTaskId;
    oTask.m_strName = m_pName->text().toStdString();
    oTask.m_strDesc = m_pDesc->toPlainText().toStdString();
    oTask.m_strAlarmText = ToStored(m_pText->text());
    oTask.m_nFontSize = m_pSizeBox->currentIndex() == 1 ? qBound(48, m_pSizeEdit->text().toInt(), 1024) : 0;
    oTask.m_nTextPos = m_pPosBox->currentData().toInt();
    oTask.m_lstLed.clear();
    oTask.m_lstBaseMap.clear();
    oTask.m_lstPatrol.clear();
    oTask.m_lstWnd.sort([](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        return a.m_nWndNo < b.m_nWndNo;
    });
    return oTask;
}

void AlarmConfigWallDlg::on_btnOK_clicked()
{
    if (m_pName->text().trimmed().isEmpty()) {
        PlanNotice::Warn(tr("Please enter the task name."));
        return;
    }
    if (m_pWallBox->currentIndex() < 0) {
        PlanNotice::Warn(tr("Please select a video wall."));
        return;
    }
    CVideoWallScene oTask = ComposedTask();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = m_bAdd ? pSvc->AlarmAddTask(oTask) : pSvc->AlarmModifyTask(oTask);
    if (nRet != 0) {
        PlanNotice::WarnCode(nRet);
        return;
    }
    accept();
}
