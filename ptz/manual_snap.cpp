/*
 * Collects snapshots into a three-column grid while the dialog is open. Showing it emits
 * start_Snap(), and each path handed to OnGetSnapItem() becomes one item widget in the next free
 * cell. Format, remarks and Select All are held by the dialog's controls and pushed to the items,
 * which do the file work themselves. Rejecting the dialog makes the items delete their temporary
 * files.
 */
#include "manual_snap.h"

#include "manual_snapitem.h"

#include "svc/servicemanager.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

ManualSnap::ManualSnap(int nFormat, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("ManualSnap"));
    resize(644, 700);
    SetTitle(tr("Manual Snapshot"));
    SetCanMaximize(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, kTitleHeight + 6, 10, 10);
    auto* top = new QHBoxLayout;
    SelectAllcheckBox = new QCheckBox(tr("Select All"), this);
    SelectAllcheckBox->setObjectName(QStringLiteral("SelectAllcheckBox"));
    btnsaveselected = new QPushButton(tr("Save Selected"), this);
    btnsaveselected->setObjectName(QStringLiteral("btnsaveselected"));
    top->addWidget(SelectAllcheckBox);
    top->addWidget(btnsaveselected);
    top->addStretch();
    outer->addLayout(top);
    tableWidget = new QTableWidget(1, 3, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    // An item's frame is at least 174 by 227 with a margin of 10 on each side, which gives the
    // column width of 194 and the row height of 247.
    for (int c = 0; c < 3; ++c)
        tableWidget->setColumnWidth(c, 194);
    tableWidget->verticalHeader()->setDefaultSectionSize(247);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setShowGrid(false);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setMouseTracking(true);
    outer->addWidget(tableWidget, 1);
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(tr("Save As"), this));
    JPEGbutton = new QRadioButton(tr("JPEG"), this);
    JPEGbutton->setObjectName(QStringLiteral("JPEGbutton"));
    BMPbutton = new QRadioButton(tr("BMP"), this);
    BMPbutton->setObjectName(QStringLiteral("BMPbutton"));
    formatRow->addWidget(JPEGbutton);
    formatRow->addWidget(BMPbutton);
    formatRow->addStretch();
    outer->addLayout(formatRow);
    framedown = new QFrame(this);
    framedown->setObjectName(QStringLiteral("framedown"));
    auto* remarks = new QHBoxLayout(framedown);
    remarks->setContentsMargins(0, 0, 0, 0);
    remarks->addWidget(new QLabel(tr("Remarks"), framedown));
    remaksTextEdit = new MulitLineEdit(framedown);
    remaksTextEdit->setObjectName(QStringLiteral("remaksTextEdit"));
    remaksTextEdit->SetLimit(250, 0);
    remaksTextEdit->setMaximumHeight(70);
    remarks->addWidget(remaksTextEdit);
    outer->addWidget(framedown);
    // The click slot is matched by the name btnsaveselected, so this has to come before the button
    // is renamed; the connection survives the new name.
    QMetaObject::connectSlotsByName(this);
    btnsaveselected->setObjectName(QStringLiteral("btnFirst"));

    (nFormat == 0 ? BMPbutton : JPEGbutton)->setChecked(true);
    // Remarks are offered for JPEG alone, because the items write them into no other format.
    framedown->setVisible(nFormat != 0);
    // Connected after the initial choice, so setting it does not run the slot. One switch toggles
    // both buttons and runs the slot twice, which is harmless because it reads the state of
    // BMPbutton and not its argument.
    connect(JPEGbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    connect(BMPbutton, &QRadioButton::toggled, this, &ManualSnap::OnSetItemFormat);
    // The clean-up depends on the dialog being rejected; accepting or merely destroying it would
    // leave the files on disk.
    connect(this, &QDialog::rejected, this, &ManualSnap::DeletePicture);
    connect(SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    connect(remaksTextEdit, &QTextEdit::textChanged, this, &ManualSnap::SetItemMarks);
}

// Runs on every show event, so a dialog hidden and shown again asks for snapshots again and adds
// to the items it already has.
void ManualSnap::showEvent(QShowEvent* event)
{
    emit start_Snap();
    DialogEx::showEvent(event);
}

void ManualSnap::OnGetSnapItem(QString& strPath)
{
    // The path is a reference, so the caller's string is changed to native separators too.
    strPath = QDir::toNativeSeparators(strPath);
    if (m_strSnapFolder.isEmpty())
        m_strSnapFolder = strPath.left(strPath.lastIndexOf(QDir::separator()));
    auto* pItem = new ManualSnapItem(strPath);
    // Format and remarks set earlier reached only the items that existed then, so a new item takes
    // the current values here.
    pItem->SetPicFormat(BMPbutton->isChecked() ? 0 : 1);
    pItem->SetPicMarks(remaksTextEdit->toPlainText());
    m_lstItems.append(pItem);
    // A full row opens the next one. For the fourth picture m_nColumn is 3, so the row becomes 1,
    // the table grows to 2 rows and the picture goes into column 0.
    if (m_nColumn >= 3) {
        ++m_nRow;
        tableWidget->setRowCount(m_nRow + 1);
        m_nColumn = 0;
    }
    // The table takes ownership of the widget; m_lstItems holds plain pointers that must not be
    // deleted separately.
    tableWidget->setCellWidget(m_nRow, m_nColumn, pItem);
    ++m_nColumn;
    connect(pItem, &ManualSnapItem::Checked_Changed, this, &ManualSnap::CheckSelectAll);
}

void ManualSnap::OnSetSelectAll(int)
{
    const bool bAll = SelectAllcheckBox->isChecked();
    for (ManualSnapItem* p : m_lstItems)
        p->SetChecked(bAll);
}

// Clears Select All as soon as one item is unticked. Ticking the items one by one does not set it.
void ManualSnap::CheckSelectAll(int state)
{
    if (state == Qt::Checked)
        return;
    // The slot is disconnected while the box is cleared. Otherwise unticking one of three chosen
    // pictures would run OnSetSelectAll() and untick the other two.
    disconnect(SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
    SelectAllcheckBox->setChecked(false);
    connect(SelectAllcheckBox, &QCheckBox::stateChanged, this, &ManualSnap::OnSetSelectAll);
}

// A failure does not stop the loop, so the remaining checked pictures are still saved.
int ManualSnap::SaveSelected(const QString& strFolder)
{
    int nFailed = 0;
    for (ManualSnapItem* p : m_lstItems) {
        if (p->IsChecked() && !p->SavePic(strFolder))
            ++nFailed;
    }
    return nFailed;
}

void ManualSnap::on_btnsaveselected_clicked()
{
    const QString strFolder = ManualSnapItem::AskSaveFolder(this);
    if (strFolder.isEmpty())
        return;
    SaveSelected(strFolder);
}

void ManualSnap::OnSetItemFormat(bool)
{
    const int nFormat = BMPbutton->isChecked() ? 0 : 1;
    for (ManualSnapItem* p : m_lstItems)
        p->SetPicFormat(nFormat);
    // Hiding the frame keeps its text, so the remarks are there again when JPEG is chosen once
    // more.
    framedown->setVisible(nFormat == 1);
}

// Only hands the text to the items; no file changes until a picture is saved or copied.
void ManualSnap::SetItemMarks()
{
    const QString strText = remaksTextEdit->toPlainText();
    for (ManualSnapItem* p : m_lstItems)
        p->SetPicMarks(strText);
}

// Each item decides which of its files to remove, so pictures saved in place are kept.
void ManualSnap::DeletePicture()
{
    // Only the gallery's own files go; the configured snapshot folder stays.
    for (ManualSnapItem* p : m_lstItems)
        p->DeleteOriginalImage();
}
