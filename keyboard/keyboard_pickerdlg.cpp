#include "keyboard/keyboard_pickerdlg.h"

#include "keyboard/keyboard_buttonrow.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "trees/searchedit.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

KeyboardPickerDlg::KeyboardPickerDlg(QWidget* parent, const char* pszTree, bool bSearch) : DialogEx(parent)
{
    SetTitle(tr("Add Item"));
    SetCanMaximize(false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->addItem(new QSpacerItem(40, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (bSearch) {
        m_pSearch = new SearchEdit(this);
        m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
        m_pSearch->setMinimumHeight(25);
        pLayout->addWidget(m_pSearch);
    }
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QLatin1String(pszTree));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pTree, 1);
    KeyboardButtonRow::Add(this, pLayout, m_pBtnOk, m_pBtnCancel);
    connect(m_pBtnOk, &QPushButton::clicked, this, &KeyboardPickerDlg::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &KeyboardPickerDlg::on_btnCancel_clicked);
    m_pModel = new TreeModel(m_pTree, true, this);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, this));
    if (m_pSearch)
        connect(m_pSearch, &SearchEdit::input_changed, this, &KeyboardPickerDlg::on_Filter);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

KeyboardPickerDlg::~KeyboardPickerDlg()
{
    m_pTree->setModel(nullptr);
}

void KeyboardPickerDlg::Finish()
{
    BuildTree();
    m_pModel->SetExpandAll(true);
}

void KeyboardPickerDlg::on_btnOK_clicked()
{
    QList<qint64> lstIds;
    m_pModel->GetCheckedIds(lstIds, PickedType(), true, true);
    if (lstIds.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, NothingText()));
        return;
    }
    m_pModel->UncheckAll();
    std::list<qint64> lstSend(lstIds.begin(), lstIds.end());
    const int nRet = Send(lstSend);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    accept();
}

void KeyboardPickerDlg::on_btnCancel_clicked()
{
    reject();
}

void KeyboardPickerDlg::on_Filter(QString strKey)
{
    m_pModel->FilterItems(strKey);
}
