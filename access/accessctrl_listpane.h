#pragma once
// The list pane of the visitor configuration tabs: "Add" and "Delete" at the
// left and the keyword box at the right above a four-column table whose
// first column holds the check boxes.

#include <QStringList>

#include <utility>

class CustomIconBtn;
class QPushButton;
class QTableWidget;
class CustomTableWdt;
class QVBoxLayout;
class QWidget;
class SearchEdit;

struct AcsListPane
{
    CustomIconBtn* pAdd = nullptr;
    CustomIconBtn* pDel = nullptr;
    SearchEdit* pSearch = nullptr;
    CustomTableWdt* pTable = nullptr;
};

// Builds the pane into pMain; lstTitles are the titles of columns 1 to 3.
AcsListPane BuildAcsListPane(QWidget* pOwner, QVBoxLayout* pMain, const QStringList& lstTitles);

// The ids of the checked rows shown, after the operator confirmed their
// deletion; empty (with a hint when nothing is checked) otherwise.
QList<qint64> ConfirmedCheckedIds(CustomTableWdt* pTable);

// Two icon buttons centred 10 pixels apart in a cell of its own at (row,
// col): object names and tool tips of the first and the second.
std::pair<QPushButton*, QPushButton*> AddRowButtons(QTableWidget* pTable, int row, int col, const char* pFirstName,
                                                    const QString& strFirstTip, const char* pSecondName,
                                                    const QString& strSecondTip);
