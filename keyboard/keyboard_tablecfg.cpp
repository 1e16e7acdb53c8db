#include "keyboard/keyboard_tablecfg.h"

#include "keyboard/keyboard_model.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

CustomIconBtn* keyboardToolButton(QWidget* parent, const char* pszName, const QString& strText, const char* pszIcon)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QLatin1String(pszName));
    pBtn->setText(strText);
    pBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pBtn->setMinimumSize(0, 30);
    pBtn->setMaximumSize(16777215, 30);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QLatin1String(pszIcon), QString(), QString());
    return pBtn;
}

} // namespace

KeyboardTableCfg::KeyboardTableCfg(const Names& names, QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(names.form));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pToolFrame = new QFrame(this);
    pToolFrame->setObjectName(QStringLiteral("ToolPanelFrame"));
    auto* pToolFrameLayout = new QVBoxLayout(pToolFrame);
    pToolFrameLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    pToolFrameLayout->setSpacing(0);
    pToolFrameLayout->setSizeConstraint(QLayout::SetMinimumSize);
    pToolFrameLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTools = new QFrame(pToolFrame);
    pTools->setObjectName(QStringLiteral("ToolPanel"));
    pTools->setLineWidth(0);
    auto* pRow = new QHBoxLayout(pTools);
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->setSpacing(6);
    pRow->setContentsMargins(20, 0, 0, 0);
    m_pBtnAdd = keyboardToolButton(pTools, names.add, tr("Add"), ":/pic/button/add_normal.png");
    m_pBtnEdit = keyboardToolButton(pTools, names.edit, tr("Edit"), ":/pic/button/edit_normal.png");
    m_pBtnDel = keyboardToolButton(pTools, names.del, tr("Delete"), ":/pic/button/del_normal.png");
    pRow->addWidget(m_pBtnAdd);
    pRow->addWidget(m_pBtnEdit);
    pRow->addWidget(m_pBtnDel);
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pTitle = new QLabel(pTools);
    m_pTitle->setObjectName(QLatin1String(names.title));
    pRow->addWidget(m_pTitle);
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pSearch = new SearchEdit(pTools);
    m_pSearch->setObjectName(QLatin1String(names.search));
    m_pSearch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pSearch->setFixedWidth(140);
    pRow->addWidget(m_pSearch);
    pToolFrameLayout->addWidget(pTools);
    pLayout->addWidget(pToolFrame);
    m_pView = new TableViewEx(this);
    m_pView->setObjectName(QLatin1String(names.table));
    m_pView->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pView);
}

KeyboardTableCfg::~KeyboardTableCfg()
{
    Detach();
}

void KeyboardTableCfg::Detach()
{
    if (!m_bAttached)
        return;
    m_bAttached = false;
    CServiceManager::GetInstance()->NetKBDetachDeviceUpdateEvent(this);
}

void KeyboardTableCfg::Init(KeyboardModelEx* pModel, const QList<int>& lstWidths, const QString& strTitle,
                            const char* pszAddOp, const char* pszEditOp, const char* pszDelOp)
{
    m_pModel = pModel;
    m_pModel->sort(2, Qt::AscendingOrder);
    m_pView->setModel(m_pModel);
    m_pView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int i = 0; i < lstWidths.size(); ++i)
        m_pView->setColumnWidth(i, lstWidths.at(i));
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setMouseTracking(true);
    m_pTitle->setText(strTitle);

    UserRights::Guard(m_pBtnAdd, pszAddOp);
    UserRights::Guard(m_pBtnEdit, pszEditOp);
    UserRights::Guard(m_pBtnDel, pszDelOp);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &KeyboardTableCfg::OnAdd);
    connect(m_pBtnEdit, &QPushButton::clicked, this, &KeyboardTableCfg::OnEdit);
    connect(m_pBtnDel, &QPushButton::clicked, this, &KeyboardTableCfg::OnDelete);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
        if (m_pBtnEdit->isEnabled())
            OnEdit();
    });
    connect(m_pView, &QAbstractItemView::entered, this, &KeyboardTableCfg::mouseEnterView);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &KeyboardTableCfg::onHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &KeyboardTableCfg::onFilter);
    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    m_pReloadTimer->setInterval(kReloadDelayMs);
    connect(m_pReloadTimer, &QTimer::timeout, this, &KeyboardTableCfg::refreshSlot);
    connect(
        this, &KeyboardTableCfg::sendRefresh, this,
        [this] {
            if (!m_pReloadTimer->isActive())
                m_pReloadTimer->start();
        },
        Qt::QueuedConnection);

    Reload(true);
    m_bAttached = CServiceManager::GetInstance()->NetKBAttachDeviceUpdateEvent(this) == 0;
}

void KeyboardTableCfg::Update(CEventBean* pEvent)
{
    if (pEvent && Concerns(pEvent->lParam3))
        emit sendRefresh();
}

bool KeyboardTableCfg::ReloadPending() const
{
    return m_pReloadTimer->isActive();
}

void KeyboardTableCfg::Reload(bool bTellFailure)
{
    const int nRet = LoadEntries();
    if (nRet != 0 && bTellFailure)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
    m_pModel->LoadNames();
    m_pModel->DropStaleChecks();
    m_pModel->Refresh();
}

void KeyboardTableCfg::refreshSlot()
{
    Reload(true);
}

void KeyboardTableCfg::OnAdd()
{
    if (RunPicker())
        Reload(false);
    if (ClearsChecksAfterAdd()) {
        m_pModel->ClearChecks();
        m_pModel->Refresh();
    }
}

void KeyboardTableCfg::OnEdit()
{
    const QList<int> lstChecked = m_pModel->CheckedNumbers();
    const int nEntry = lstChecked.size() == 1 ? m_pModel->EntryOfNumber(lstChecked.first()) : -1;
    if (nEntry < 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select an item.")));
        return;
    }
    QList<int> lstNumbers;
    for (int i = 0; i < m_pModel->EntryCount(); ++i)
        lstNumbers << m_pModel->NumberAt(i);
    if (RunEditDialog(nEntry, lstNumbers)) {
        const int nRet = SendEdit(nEntry);
        if (nRet != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
            m_pModel->ClearChecks();
            Reload(false);
            return;
        }
    }
    m_pModel->ClearChecks();
    m_pModel->Refresh();
}

void KeyboardTableCfg::OnDelete()
{
    const QList<int> lstChecked = m_pModel->CheckedNumbers();
    if (lstChecked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select one or more items.")));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    for (int nNumber : lstChecked) {
        if (m_pModel->EntryOfNumber(nNumber) < 0)
            continue;
        const int nRet = RemoveEntry(nNumber);
        if (nRet != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
            break;
        }
    }
    m_pModel->ClearChecks();
    m_pModel->Refresh();
}

void KeyboardTableCfg::onFilter(QString strKey)
{
    m_pModel->Filter(strKey);
}

void KeyboardTableCfg::onHeaderClicked(int nSection)
{
    if (nSection == 0)
        m_pModel->ToggleCheckAll();
}

void KeyboardTableCfg::mouseEnterView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}
