#pragma once
// The list pane of the visitor configuration tabs: "Add" and "Delete" at the
// left and the keyword box at the right above a four-column table whose
// first column holds the check boxes.

#include <QStringList>

class CustomIconBtn;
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
