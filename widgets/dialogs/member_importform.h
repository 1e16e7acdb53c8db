#pragma once
// The form of the library member import dialogs: the note with "Download
// Template", the file row with "Browse..." and "Import", the progress row
// (hidden while idle), the failed-items table and the bottom bar with
// "Close". The dialog gives the texts in its own translation context.

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

struct MemberImportForm
{
    struct Texts
    {
        QString strTip, strTemplate, strFilePath, strBrowse, strImport, strImporting, strFailed, strClose;
        QStringList lstHeaders;     // the failed-items columns
        QList<int> lstWidths;       // all columns but the last, which stretches
    };
    // Object names of the path edit, the progress row and the table.
    struct Names
    {
        const char* pszPath;
        const char* pszProgress;
        const char* pszTable;
    };

    // Lays the form out in pDlg, nTop pixels below its top.
    void Build(QDialog* pDlg, int nTop, const Texts& texts, const Names& names);

    QLineEdit* pPath = nullptr;
    QPushButton* pBtnBrowse = nullptr;
    QPushButton* pBtnImport = nullptr;
    QPushButton* pBtnTemplate = nullptr;
    QPushButton* pBtnClose = nullptr;
    QFrame* pProgressFrame = nullptr;
    QProgressBar* pBar = nullptr;
    QTableWidget* pTable = nullptr;
};
