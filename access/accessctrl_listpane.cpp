/*
 * Builds the button row, keyword box and table shared by list tabs, and adds two helpers for such
 * a table: one gathers the checked ids and asks for consent, the other puts a pair of buttons into
 * a cell. BuildAcsListPane connects no signals, so the caller has to wire the buttons and the
 * keyword box through the pointers it gets back. The struct owns nothing; the widgets belong to
 * pOwner.
 */
#include "accessctrl_listpane.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

AcsListPane BuildAcsListPane(QWidget* pOwner, QVBoxLayout* pMain, const QStringList& lstTitles)
{
    AcsListPane pane;
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setSpacing(10);
    pMain->setContentsMargins(0, 10, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pane.pAdd = new CustomIconBtn(pOwner);
    pane.pAdd->setObjectName(QStringLiteral("btnAdd"));
    pane.pAdd->setText(QCoreApplication::translate("AcsListPane", "Add"));
    pane.pAdd->SetIconFiles(QStringLiteral(":/pic/button/add_normal.png"),
                            QStringLiteral(":/pic/button/add_active.png"), QString());
    pane.pDel = new CustomIconBtn(pOwner);
    pane.pDel->setObjectName(QStringLiteral("btnDel"));
    pane.pDel->setText(QCoreApplication::translate("AcsListPane", "Delete"));
    pane.pDel->SetIconFiles(QStringLiteral(":/pic/button/del_normal.png"),
                            QStringLiteral(":/pic/button/del_active.png"), QString());
    for (CustomIconBtn* pBtn : {pane.pAdd, pane.pDel}) {
        pBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        pBtn->setFixedHeight(30);
        pBtn->setIconSize(QSize(24, 24));
        pRow->addWidget(pBtn);
    }
    // The expanding spacer takes the spare width, which keeps the buttons at the left edge and the
    // search box at the right one.
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pane.pSearch = new SearchEdit(pOwner);
    pane.pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    pane.pSearch->setFixedWidth(155);
    pane.pSearch->setSizePolicy(QSizePolicy::Fixed, pane.pSearch->sizePolicy().verticalPolicy());
    pRow->addWidget(pane.pSearch);
    pMain->addLayout(pRow);

    CustomTableWdt* pTable = new CustomTableWdt(pOwner);
    pane.pTable = pTable;
    pTable->setObjectName(QStringLiteral("oTableWidget"));
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setSortingEnabled(false);
    pTable->setColumnCount(4);
    // Labels beyond the column count are ignored, so the count is set first; the check mark plus
    // three titles fills the four columns exactly.
    pTable->setHorizontalHeaderLabels(QStringList{QStringLiteral("\u221a")} + lstTitles);
    pTable->setColumnWidth(0, 20);
    pTable->setColumnWidth(1, 400);
    pTable->setColumnWidth(2, 400);
    // The first three columns start at 20 + 400 + 400 = 820 pixels, and the last one takes
    // whatever width remains.
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->horizontalHeader()->setHighlightSections(false);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->verticalHeader()->hide();
    pMain->addWidget(pTable);
    return pane;
}

// Nothing checked and a refused question both give an empty list, so a caller needs a single
// isEmpty() test before it deletes.
QList<qint64> ConfirmedCheckedIds(CustomTableWdt* pTable)
{
    QList<qint64> ids;
    pTable->GetCheckedRowData(ids);
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QCoreApplication::translate("AcsListPane", "Please select at least one item.")));
        return ids;
    }
    // Only the result 1 counts as consent; any other answer empties the list.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             QCoreApplication::translate("AcsListPane", "Are you sure you want to delete it?"))
        != 1)
        ids.clear();
    return ids;
}

// Both buttons are children of the cell widget, so a caller can find the row of a button by
// comparing its parentWidget() with the table's cell widgets. The clicks are left for the caller
// to connect.
std::pair<QPushButton*, QPushButton*> AddRowButtons(QTableWidget* pTable, int row, int col, const char* pFirstName,
                                                    const QString& strFirstTip, const char* pSecondName,
                                                    const QString& strSecondTip)
{
    auto* pCell = new QWidget(pTable);
    auto* pLayout = new QHBoxLayout(pCell);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setAlignment(Qt::AlignCenter);
    auto* pFirst = new QPushButton(pCell);
    pFirst->setObjectName(QLatin1String(pFirstName));
    pFirst->setToolTip(strFirstTip);
    auto* pSecond = new QPushButton(pCell);
    pSecond->setObjectName(QLatin1String(pSecondName));
    pSecond->setToolTip(strSecondTip);
    pLayout->addWidget(pFirst);
    pLayout->addWidget(pSecond);
    // The table takes ownership of the cell here, so removing the row also destroys both buttons.
    pTable->setCellWidget(row, col, pCell);
    return {pFirst, pSecond};
}
