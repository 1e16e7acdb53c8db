/*
 * Edits a working copy of the custom layouts, m_lstLayouts, which is read from the service manager
 * when the dialog opens and written back only by OK. Selecting a list entry loads its record into
 * the grid; a change made in the grid comes back through current_layoutchange and is copied into
 * the record with the same number. List, grid and records are tied together by that number, kept
 * in Qt::UserRole, and not by position. A record whose nWndNum is 0 counts as a free slot: it has
 * no list entry and its number can be given out again.
 */
#include "view_customlayoutdlg.h"

#include "view_customlaywidget.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "video/playctrl_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

ViewCustomLayoutdlg::ViewCustomLayoutdlg(QWidget* parent) : DialogEx(parent)
{
    // 1., 2. The form, its designer connections, then the style names.
    BuildForm();
    // The on_btn_..._clicked slots are matched by the object names set in BuildForm, so this has
    // to run before the names are replaced below. The connections hold the objects themselves, so
    // the renaming leaves them intact.
    QMetaObject::connectSlotsByName(this);
    btn_Ok->setObjectName(QStringLiteral("btnOk"));
    btn_Cancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* pBtn : {btnAdd, btnDel, btn_Join, btn_SpliceCancel})
        pBtn->setObjectName(QStringLiteral("btnWhitePublic"));
    frame_3->setObjectName(QStringLiteral("PanelBackgroud8"));
    label_explain->setObjectName(QStringLiteral("TipText"));
    // 3., 4.
    setFixedSize(743, 619);
    // Eight by eight gives 64 cells, which is also the size of the grid's flag arrays, so a wider
    // range here needs a larger kMaxCells there.
    spinbox_Row->setRange(1, 8);
    spinbox_Col->setRange(1, 8);
    LayoutlistWidget->setIconSize(QSize(36, 36));
    TxtRc::SetDefaultButton(btn_Ok);

    // 5. The records and their entries.
    CServiceManager::GetInstance()->CustomLayoutGetElement(m_lstLayouts);
    // Records without windows stay in m_lstLayouts but get no entry, so Add can fill them again.
    for (CCustomLayout& oLayout : m_lstLayouts) {
        if (oLayout.nWndNum != 0)
            AppendEntry(oLayout);
    }
    // 6.
    SetEditing(true);
    // SetEditing leaves Add alone, so its state is set separately.
    btnAdd->setEnabled(true);
    // 7. The first layout.
    if (LayoutlistWidget->count() > 0) {
        if (LayoutlistWidget->count() >= kSlots)
            btnAdd->setEnabled(false);
        LayoutlistWidget->setCurrentRow(0);
        // setCurrentRow does not emit itemClicked, so the slot is called directly to load the grid
        // and set m_nCurLayout.
        OnLayoutItemClicked(LayoutlistWidget->item(0));
    } else {
        // The editing controls stay off until Add turns them on, and m_nCurLayout keeps its -1.
        SetEditing(false);
        spinbox_Row->setValue(3);
        spinbox_Col->setValue(3);
        // A 3 x 3 picture of no slot; never drawn with zero rows.
        CCustomLayout oBlank;
        oBlank.nRows = 3;
        oBlank.nCols = 3;
        for (int i = 0; i < 9; ++i)
            oBlank.lstElems << -1;
        oBlank.nWndNum = 9;
        Layoutwidget->SetCustomLayout(oBlank);
    }
    // 8. Connections.
    connect(spinbox_Col, QOverload<int>::of(&QSpinBox::valueChanged), Layoutwidget,
            &ViewCustomLayWidget::OnChangeColSlots);
    // Connected this late, the setValue(3) calls above do not reach Refill, which would rebuild
    // the grid and emit a change while the dialog is still being set up.
    connect(spinbox_Row, QOverload<int>::of(&QSpinBox::valueChanged), Layoutwidget,
            &ViewCustomLayWidget::OnChangeRowSlots);
    connect(LayoutlistWidget, &QListWidget::itemClicked, this, &ViewCustomLayoutdlg::OnLayoutItemClicked);
    connect(Layoutwidget, &ViewCustomLayWidget::current_layoutchange, this,
            &ViewCustomLayoutdlg::OnCurrentLayoutChange);
    connect(btnAdd, &QPushButton::clicked, this, &ViewCustomLayoutdlg::slotBtnAddClicked);
    connect(btnDel, &QPushButton::clicked, this, &ViewCustomLayoutdlg::slotBtnDelClicked);
}

ViewCustomLayoutdlg::~ViewCustomLayoutdlg() = default;

// Gives each button that has an on_..._clicked slot the object name by which that slot is matched.
// The widgets belong to their Qt parents, so the member pointers are not deleted by this class.
void ViewCustomLayoutdlg::BuildForm()
{
    setObjectName(QStringLiteral("ViewCustomLayoutdlg"));
    SetTitle(tr("Custom Layout"));
    setWindowTitle(tr("Custom Layout"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(10);
    pRoot->setContentsMargins(pRoot->contentsMargins().left(), 40, pRoot->contentsMargins().right(),
                              pRoot->contentsMargins().bottom());

    auto* pTop = new QHBoxLayout;
    btnAdd = new QPushButton(tr("Add"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnDel = new QPushButton(tr("Delete"), this);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    label_Split = new QLabel(tr("Layout"), this);
    spinbox_Row = new QSpinBox(this);
    spinbox_Row->setObjectName(QStringLiteral("spinbox_Row"));
    spinbox_Row->setToolTip(tr("1 to 8"));
    label_3 = new QLabel(tr("X"), this);
    spinbox_Col = new QSpinBox(this);
    spinbox_Col->setObjectName(QStringLiteral("spinbox_Col"));
    spinbox_Col->setToolTip(tr("1 to 8"));
    btn_Join = new QPushButton(tr("Combine"), this);
    btn_Join->setObjectName(QStringLiteral("btn_Join"));
    btn_SpliceCancel = new QPushButton(tr("Undo"), this);
    btn_SpliceCancel->setObjectName(QStringLiteral("btn_SpliceCancel"));
    for (QWidget* pWidget : {static_cast<QWidget*>(btnAdd), static_cast<QWidget*>(btnDel),
                             static_cast<QWidget*>(label_Split), static_cast<QWidget*>(spinbox_Row),
                             static_cast<QWidget*>(label_3), static_cast<QWidget*>(spinbox_Col)})
        pTop->addWidget(pWidget);
    pTop->addStretch(1);
    pTop->addWidget(btn_Join);
    pTop->addWidget(btn_SpliceCancel);
    pRoot->addLayout(pTop);

    auto* pMiddle = new QHBoxLayout;
    LayoutlistWidget = new QListWidget(this);
    LayoutlistWidget->setObjectName(QStringLiteral("LayoutlistWidget"));
    pMiddle->addWidget(LayoutlistWidget, 2);
    auto* pGridCol = new QVBoxLayout;
    Layoutwidget = new ViewCustomLayWidget(this);
    Layoutwidget->setObjectName(QStringLiteral("Layoutwidget"));
    pGridCol->addWidget(Layoutwidget, 1);
    label_explain = new QLabel(tr("Note: Drag your mouse to select."), this);
    pGridCol->addWidget(label_explain);
    pMiddle->addLayout(pGridCol, 6);
    pRoot->addLayout(pMiddle, 1);

    frame_3 = new QFrame(this);
    frame_3->setFixedHeight(50);
    auto* pBottom = new QHBoxLayout(frame_3);
    pBottom->addStretch(1);
    btn_Ok = new QPushButton(tr("OK"), frame_3);
    btn_Ok->setObjectName(QStringLiteral("btn_Ok"));
    btn_Cancel = new QPushButton(tr("Cancel"), frame_3);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    pBottom->addWidget(btn_Ok);
    pBottom->addWidget(btn_Cancel);
    pRoot->addWidget(frame_3);
}

void ViewCustomLayoutdlg::InstallAsEditor()
{
    // The dialog lives for one call. nCurrentLayout is written after Cancel as well as after OK
    // and can become -1, so the caller needs the returned exec result to tell the two apart.
    PlayCtrlLayout::SetCustomEditor([](QWidget* pParent, int& nCurrentLayout) {
        ViewCustomLayoutdlg oDlg(pParent);
        const int nRet = oDlg.exec();
        nCurrentLayout = oDlg.GetCurrentLayout();
        return nRet;
    });
}

// Tries the numbers in ascending order, so gaps are filled first: with 22 and 24 in use the result
// is 23. A number with no record at all is free too; slotBtnAddClicked then appends the record.
int ViewCustomLayoutdlg::FreeLayoutNumber(const QList<CCustomLayout>& lstLayouts)
{
    for (int n = kFirstLayout; n <= kLastLayout; ++n) {
        bool bUsed = false;
        for (const CCustomLayout& l : lstLayouts) {
            if (int(l.nId) == n && l.nWndNum != 0)
                bUsed = true;
        }
        if (!bUsed)
            return n;
    }
    return -1;
}

QString ViewCustomLayoutdlg::EntryText(int nWndNum)
{
    return QString(20, QLatin1Char(' ')) + QString::number(nWndNum);
}

int ViewCustomLayoutdlg::GetCurrentLayout() const
{
    for (const CCustomLayout& l : m_lstLayouts) {
        if (int(l.nId) == m_nCurLayout && l.nWndNum != 0)
            return m_nCurLayout;
    }
    return -1;
}

// Finds used and emptied records alike, because Add has to reach an emptied one. The pointer leads
// into m_lstLayouts and may dangle once the list grows, so it must not be kept across an append.
CCustomLayout* ViewCustomLayoutdlg::Record(int nLayout)
{
    for (CCustomLayout& l : m_lstLayouts) {
        if (int(l.nId) == nLayout)
            return &l;
    }
    return nullptr;
}

// The parameter is not const because DrawIcon stores the picture in oIcon. nWndNum must already be
// right, as it becomes the entry's text.
void ViewCustomLayoutdlg::AppendEntry(CCustomLayout& oLayout)
{
    ViewCustomLayWidget::DrawIcon(oLayout);
    auto* pItem = new QListWidgetItem(QIcon(QPixmap::fromImage(oLayout.oIcon)), EntryText(oLayout.nWndNum));
    // The number is the entry's only link to its record; rows do not match positions in
    // m_lstLayouts, since free records are skipped.
    pItem->setData(Qt::UserRole, int(oLayout.nId));
    pItem->setSizeHint(QSize(58, 58));
    LayoutlistWidget->addItem(pItem);
}

// Add, the list, OK and Cancel are left out, so a dialog without layouts can still create one or
// be closed.
void ViewCustomLayoutdlg::SetEditing(bool bEnabled)
{
    for (QWidget* pWidget : {static_cast<QWidget*>(spinbox_Row), static_cast<QWidget*>(spinbox_Col),
                             static_cast<QWidget*>(btn_Join), static_cast<QWidget*>(btn_SpliceCancel),
                             static_cast<QWidget*>(btnDel), static_cast<QWidget*>(Layoutwidget)})
        pWidget->setEnabled(bEnabled);
}

void ViewCustomLayoutdlg::ShowRecord(CCustomLayout& oLayout)
{
    // Without the lock a changed spin box value would reach Refill, which sets all cells to -1 and
    // emits the blank grid to be stored over the record. Showing a 2 x 4 record after a 3 x 3 one
    // would then lose its joined windows.
    Layoutwidget->SetSpinLock(true);
    Layoutwidget->SetCustomLayout(oLayout);
    spinbox_Col->setValue(oLayout.nCols);
    spinbox_Row->setValue(oLayout.nRows);
    Layoutwidget->SetSpinLock(false);
}

void ViewCustomLayoutdlg::slotBtnAddClicked()
{
    const int nNumber = FreeLayoutNumber(m_lstLayouts);
    if (nNumber < 0) {
        btnAdd->setEnabled(false);
        return;
    }
    SetEditing(true);
    CCustomLayout oNew;
    oNew.nId = unsigned(nNumber);
    oNew.nRows = 3;
    oNew.nCols = 3;
    // Nine cells of -1 are nine single windows, so the count has to be 9; with 0 the record would
    // pass for a free slot.
    oNew.nWndNum = 9;
    for (int i = 0; i < 9; ++i)
        oNew.lstElems << -1;
    AppendEntry(oNew);
    // A list that lacks the slot's record gets one, so the layout is stored.
    CCustomLayout* pRecord = Record(nNumber);
    if (!pRecord) {
        m_lstLayouts.append(oNew);
        pRecord = &m_lstLayouts.last();
    }
    // An emptied record found by its number gets its content back here; its nId already matches.
    pRecord->nRows = oNew.nRows;
    pRecord->nCols = oNew.nCols;
    pRecord->nWndNum = oNew.nWndNum;
    pRecord->lstElems = oNew.lstElems;
    LayoutlistWidget->setCurrentRow(LayoutlistWidget->count() - 1);
    // The grid takes a copy, so the local record may go out of scope; later edits find the stored
    // one by nId.
    ShowRecord(oNew);
    m_nCurLayout = nNumber;
    if (LayoutlistWidget->count() >= kSlots)
        btnAdd->setEnabled(false);
}

void ViewCustomLayoutdlg::slotBtnDelClicked()
{
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("Deleting the item(s) may affect existing services. Continue?"))
        != 1)
        return;
    // takeItem hands over ownership, hence the delete below, and returns null when no entry is
    // current.
    QListWidgetItem* pItem = LayoutlistWidget->takeItem(LayoutlistWidget->currentRow());
    if (!pItem)
        return;
    const int nNumber = pItem->data(Qt::UserRole).toInt();
    delete pItem;
    // The record is emptied, not removed: nWndNum 0 frees its number, and OK passes the emptied
    // record to the service.
    if (CCustomLayout* pRecord = Record(nNumber)) {
        pRecord->nRows = 0;
        pRecord->nCols = 0;
        pRecord->nWndNum = 0;
        pRecord->lstElems.clear();
    }
    btnAdd->setEnabled(true);
    // Qt may already have made a neighbour the current entry; the first one is chosen only if it
    // has not.
    QListWidgetItem* pNow = LayoutlistWidget->currentItem();
    if (LayoutlistWidget->count() > 0 && !pNow) {
        LayoutlistWidget->setCurrentRow(0);
        pNow = LayoutlistWidget->currentItem();
    }
    CCustomLayout* pShown = pNow ? Record(pNow->data(Qt::UserRole).toInt()) : nullptr;
    if (pShown) {
        ShowRecord(*pShown);
        m_nCurLayout = int(pShown->nId);
        btnDel->setEnabled(true);
    } else {
        SetEditing(false);
        // The deleted layout is not handed back.
        m_nCurLayout = -1;
    }
}

void ViewCustomLayoutdlg::OnLayoutItemClicked(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    m_nCurLayout = pItem->data(Qt::UserRole).toInt();
    if (CCustomLayout* pRecord = Record(m_nCurLayout))
        ShowRecord(*pRecord);
}

void ViewCustomLayoutdlg::OnCurrentLayoutChange(CCustomLayout& oLayout)
{
    m_nCurLayout = int(oLayout.nId);
    CCustomLayout* pRecord = Record(m_nCurLayout);
    // A grid layout that has no record, such as the blank one, is not stored.
    if (!pRecord)
        return;
    // oLayout is the grid's own layout with nWndNum already recounted. The icon is drawn before
    // the copy at the end, so the record receives it as well.
    ViewCustomLayWidget::DrawIcon(oLayout);
    for (int i = 0; i < LayoutlistWidget->count(); ++i) {
        QListWidgetItem* pItem = LayoutlistWidget->item(i);
        if (pItem->data(Qt::UserRole).toInt() != m_nCurLayout)
            continue;
        pItem->setIcon(QIcon(QPixmap::fromImage(oLayout.oIcon)));
        pItem->setText(EntryText(oLayout.nWndNum));
    }
    *pRecord = oLayout;
}

void ViewCustomLayoutdlg::on_btn_Join_clicked()
{
    Layoutwidget->OnJoinSlots();
}

void ViewCustomLayoutdlg::on_btn_SpliceCancel_clicked()
{
    Layoutwidget->OnCancelJoinSlots();
}

void ViewCustomLayoutdlg::on_btn_Ok_clicked()
{
    const int nRet = CServiceManager::GetInstance()->CustomLayoutSetElement(m_lstLayouts);
    // On failure the dialog stays open with m_lstLayouts unchanged, so the user can try again or
    // cancel.
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    accept();
}

void ViewCustomLayoutdlg::on_btn_Cancel_clicked()
{
    reject();
}
