/*
 * Keeps a table of blocked identity documents and a modal dialog that adds or changes one entry.
 * Rows are built from the service's list, and each carries its entry's id and raw type as item
 * data, so editing and deleting read the entry back from the table instead of keeping a second
 * list. A change goes to the service and leaves the table as it is; only RefreshList rebuilds the
 * rows, then applies the keyword again. Since rows can be replaced while a dialog is open, a
 * button finds its row when it is clicked, not when it is made.
 */
#include "accessctrl_blacklist.h"
#include "accessctrl_listpane.h"

#include "framework/batchofids.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/inputs/cbxidtype.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

void notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, text));
}

} // namespace

AccessctrlBlackListDetail::AccessctrlBlackListDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessctrlBlackListDetail"));
    resize(325, 208);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetTitle(tr("Blacklist"));
    SetCanMaximize(false);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setSpacing(20);
    pMain->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pForm = new QFormLayout;
    pForm->setObjectName(QStringLiteral("formLayout"));
    pForm->setHorizontalSpacing(10);
    pForm->setVerticalSpacing(10);
    pForm->setContentsMargins(20, 0, 20, 0);
    pForm->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pTypeLabel = new QLabel(tr("ID Type"), this);
    pTypeLabel->setObjectName(QStringLiteral("label"));
    m_pType = new CbxIdType(this);
    m_pType->setObjectName(QStringLiteral("comboBox"));
    pForm->addRow(pTypeLabel, m_pType);
    auto* pNoLabel = new QLabel(tr("ID No."), this);
    pNoLabel->setObjectName(QStringLiteral("label_2"));
    m_pNumber = new QLineEdit(this);
    m_pNumber->setObjectName(QStringLiteral("lineEditCardNo"));
    m_pNumber->setMaxLength(2 * kMaxIdNo); // room for spaces, which do not count
    pForm->addRow(pNoLabel, m_pNumber);
    pMain->addLayout(pForm);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFixedHeight(60);
    auto* pButtons = new QHBoxLayout(pFrame);
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pButtons->setSpacing(10);
    pButtons->setContentsMargins(0, 0, 10, 0);
    pButtons->addItem(new QSpacerItem(140, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), pFrame);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), pFrame);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addWidget(pFrame);
    connect(m_pBtnOk, &QPushButton::clicked, this, &AccessctrlBlackListDetail::OnBtnOkClicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &AccessctrlBlackListDetail::OnBtnCancelClicked);
}

// Storing a non-zero id is what turns the dialog from adding to modifying. The type is also
// remembered apart from the box, because the box cannot show a type it does not list.
void AccessctrlBlackListDetail::SetInfo(const CAcsBlackListInfo& info)
{
    m_lBlackListId = info.uId;
    m_nOriginalType = info.nIdType;
    m_pType->SetIdType(info.nIdType);
    m_pNumber->setText(QString::fromStdString(info.strIdNo));
}

CAcsBlackListInfo AccessctrlBlackListDetail::Entry() const
{
    CAcsBlackListInfo info;
    info.uId = m_lBlackListId;
    // With no selection the loaded type goes back unchanged: an entry of type 9 that the box does
    // not offer has index -1 and is sent as 9 again. In a dialog that never had SetInfo called,
    // that fallback is 0.
    info.nIdType = m_pType->currentIndex() < 0 ? m_nOriginalType : m_pType->GetIdType();
    info.strIdNo = m_pNumber->text().trimmed().toStdString();
    return info;
}

// Closes the dialog only when the service answers 0. On each failure a message is shown and the
// dialog stays open with what was typed, so the user can correct it and press OK again.
void AccessctrlBlackListDetail::OnBtnOkClicked()
{
    CAcsBlackListInfo info = Entry();
    const QString number = QString::fromStdString(info.strIdNo);
    // The text is already trimmed here, so a number made only of spaces counts as empty.
    if (number.isEmpty()) {
        notice(tr("Please enter the ID number."));
        return;
    }
    // The limit applies to the normalised number, while the text sent keeps its inner spaces. This
    // is why the edit field accepts twice the limit.
    if (IdNumber::Normal(number).size() > kMaxIdNo) {
        notice(tr("The ID number may have at most %1 characters.").arg(int(kMaxIdNo)));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Id 0 marks an entry the service does not know yet, so it is added; any other id is modified
    // in place.
    const int rc = m_lBlackListId != 0 ? pSvc->AcsModifyPersonBlackList(info) : pSvc->AcsAddPersonBlackList(info);
    if (rc != 0) {
        notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void AccessctrlBlackListDetail::OnBtnCancelClicked()
{
    reject();
}

AccessctrlBlackListInfo::AccessctrlBlackListInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessctrlBlackListInfo"));
    auto* pMain = new QVBoxLayout(this);
    // The three headings fill columns 1 to 3 of the rows; column 0 holds the check box. AppendRow,
    // RowOf, RowEntry and the filter use these column numbers directly, so a new column must be
    // changed in all of them.
    const AcsListPane pane = BuildAcsListPane(this, pMain, {tr("ID Type"), tr("ID No."), tr("Operator")});
    m_pBtnAdd = pane.pAdd;
    m_pBtnDel = pane.pDel;
    m_pSearch = pane.pSearch;
    m_pTable = pane.pTable;
    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &AccessctrlBlackListInfo::OnBtnAddBlackList);
    connect(m_pBtnDel, &QAbstractButton::clicked, this, &AccessctrlBlackListInfo::OnBtnDelBlackList);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessctrlBlackListInfo::OnFilterSlot);
}

// The keyword has to be cleared first, because RefreshList filters the new rows by whatever the
// search field holds at that moment.
void AccessctrlBlackListInfo::ResetList()
{
    m_pSearch->ClearText();
    RefreshList();
}

// Replaces all rows, so row numbers and cell buttons taken before the call no longer hold.
void AccessctrlBlackListInfo::RefreshList()
{
    const int scroll = m_pTable->verticalScrollBar()->value();
    QList<CAcsBlackListInfo> lst;
    CServiceManager::GetInstance()->AcsGetBlackListList(lst);
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CAcsBlackListInfo& info : lst)
        AppendRow(info);
    // New rows start visible, so the current keyword must be applied again. The scroll position
    // follows last, when the rows are there; a value beyond the new range is clamped by the scroll
    // bar.
    OnFilterSlot(m_pSearch->GetText());
    m_pTable->verticalScrollBar()->setValue(scroll);
}

void AccessctrlBlackListInfo::AppendRow(const CAcsBlackListInfo& info)
{
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->setCellWidget(row, 0, new QCheckBox(m_pTable));
    // The check box is a cell widget and carries no data, so an item in the same cell holds the
    // id.
    auto* pCheck = new QTableWidgetItem;
    pCheck->setData(Qt::UserRole, qlonglong(info.uId));
    m_pTable->setItem(row, 0, pCheck);
    auto* pType = new QTableWidgetItem(TxtRc::IdTypeText(info.nIdType));
    pType->setTextAlignment(Qt::AlignCenter);
    // The raw type is stored beside its text, since the text cannot be turned back into the number
    // that the service expects.
    pType->setData(Qt::UserRole, info.nIdType);
    m_pTable->setItem(row, 1, pType);
    auto* pNo = new QTableWidgetItem(QString::fromStdString(info.strIdNo));
    pNo->setTextAlignment(Qt::AlignCenter);
    pNo->setData(Qt::UserRole, qlonglong(info.uId));
    m_pTable->setItem(row, 2, pNo);
    QPushButton *pEdit, *pDel;
    std::tie(pEdit, pDel) =
        AddRowButtons(m_pTable, row, 3, "IconToolBtn_Edit", tr("Edit"), "IconOperatorBtn_Cancel", tr("Cancel"));
    connect(pEdit, &QPushButton::clicked, this, [this, pEdit] { EditRow(RowOf(pEdit)); });
    // Turns null when the button is destroyed. A plain pointer would dangle if the row went away
    // while the question is open.
    QPointer<QPushButton> pGuard(pDel);
    connect(pDel, &QPushButton::clicked, this, [this, pGuard] {
        // Asks before it looks for the row: a reload while the question is
        // open may have replaced the rows and this button.
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1 || !pGuard)
            return;
        CAcsBlackListInfo info;
        if (RowEntry(RowOf(pGuard), info))
            Delete({info.uId});
    });
}

// Compares cell widgets: a button's parent is the holder widget set in column 3. The answer is -1
// for a null button or one whose holder is no longer in the table, and RowEntry rejects that
// value.
int AccessctrlBlackListInfo::RowOf(const QWidget* pBtn) const
{
    if (!pBtn || !pBtn->parentWidget())
        return -1;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (m_pTable->cellWidget(row, 3) == pBtn->parentWidget())
            return row;
    }
    return -1;
}

// Leaves info untouched when it returns false, which happens for a row out of range or one lacking
// any of its three items.
bool AccessctrlBlackListInfo::RowEntry(int row, CAcsBlackListInfo& info) const
{
    if (row < 0 || row >= m_pTable->rowCount())
        return false;
    const QTableWidgetItem* pId = m_pTable->item(row, 0);
    const QTableWidgetItem* pType = m_pTable->item(row, 1);
    const QTableWidgetItem* pNo = m_pTable->item(row, 2);
    if (!pId || !pType || !pNo)
        return false;
    info.uId = pId->data(Qt::UserRole).toLongLong();
    info.nIdType = pType->data(Qt::UserRole).toInt();
    info.strIdNo = pNo->text().toStdString();
    return true;
}

void AccessctrlBlackListInfo::EditRow(int row)
{
    // The entry is copied before the dialog opens, so a reload during exec does not change what is
    // being edited.
    CAcsBlackListInfo info;
    if (!RowEntry(row, info))
        return;
    AccessctrlBlackListDetail dlg(window());
    dlg.SetInfo(info);
    dlg.exec();
}

void AccessctrlBlackListInfo::DeleteRow(int row)
{
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    CAcsBlackListInfo info;
    if (RowEntry(row, info))
        Delete({info.uId});
}

// Serves both the single row and the checked rows. A non-zero answer is shown to the user and
// returned as well.
int AccessctrlBlackListInfo::Delete(const QList<qint64>& ids)
{
    std::list<CBatchTaskResult> lst = BatchOfIds(ids);
    const int rc = CServiceManager::GetInstance()->AcsDeletePersonBlackList(lst);
    if (rc != 0)
        notice(TxtErrCode::GetInstance()->GetErrText(rc));
    return rc;
}

void AccessctrlBlackListInfo::OnBtnAddBlackList()
{
    // SetInfo is not called, so the id stays 0 and OK adds a new entry.
    AccessctrlBlackListDetail dlg(window());
    dlg.exec();
}

void AccessctrlBlackListInfo::OnBtnDelBlackList()
{
    const QList<qint64> ids = ConfirmedCheckedIds(m_pTable);
    if (!ids.isEmpty())
        Delete(ids);
}

// Only hides or shows rows; none is removed. A row stays when its type text or its number contains
// the keyword, ignoring case: "a12" keeps number "XA123". The operator column is not searched.
void AccessctrlBlackListInfo::OnFilterSlot(QString strKeyword)
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const QTableWidgetItem* pType = m_pTable->item(row, 1);
        const QTableWidgetItem* pNo = m_pTable->item(row, 2);
        if (!pType || !pNo)
            continue;
        const bool shown = strKeyword.isEmpty() || pType->text().contains(strKeyword, Qt::CaseInsensitive)
                           || pNo->text().contains(strKeyword, Qt::CaseInsensitive);
        m_pTable->setRowHidden(row, !shown);
    }
}
