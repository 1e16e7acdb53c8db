#pragma once
// The blacklist of identity documents: the "Blacklist" tab of the visitor
// configuration and its entry dialog. The tab reloads only on the service's
// blacklist notice; ids stay 64-bit from the service to the table.

#include "framework/dialogex.h"
#include "svc/access/beans_access.h"
#include "svc/core/idnumber.h"

#include <QWidget>

class CbxIdType;
class CustomIconBtn;
class CustomTableWdt;
class QLineEdit;
class QPushButton;
class SearchEdit;

class AccessctrlBlackListDetail : public DialogEx
{
    Q_OBJECT
public:
    enum { kMaxIdNo = IdNumber::kMaxLength };
    explicit AccessctrlBlackListDetail(QWidget* parent = nullptr);
    // Edit mode: the entry's type (none selected when the box has no such
    // type; the type is then kept on save) and number.
    void SetInfo(const CAcsBlackListInfo& info);
    // What OK sends: the type (the original one when none is selected) and
    // the number trimmed.
    CAcsBlackListInfo Entry() const;
    CbxIdType* TypeBox() const { return m_pType; }
    QLineEdit* NumberEdit() const { return m_pNumber; }
    QPushButton* OkButton() const { return m_pBtnOk; }

public slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    CbxIdType* m_pType = nullptr;
    QLineEdit* m_pNumber = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    qint64 m_lBlackListId = 0;
    int m_nOriginalType = 0;
};

class AccessctrlBlackListInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessctrlBlackListInfo(QWidget* parent = nullptr);
    // Keyword cleared, list reloaded.
    void ResetList();
    // Reloads the table; keyword and scroll position kept, checks cleared.
    void RefreshList();
    CustomTableWdt* Table() const { return m_pTable; }
    SearchEdit* Search() const { return m_pSearch; }
    // The entry of a row as the table shows it (false without one).
    bool RowEntry(int row, CAcsBlackListInfo& info) const;
    // The edit dialog of a row, run modally.
    void EditRow(int row);
    // Asks, then deletes the entry of a row.
    void DeleteRow(int row);

public slots:
    void OnBtnAddBlackList();
    void OnBtnDelBlackList();
    void OnFilterSlot(QString strKeyword);

private:
    void AppendRow(const CAcsBlackListInfo& info);
    int RowOf(const QWidget* pBtn) const;
    int Delete(const QList<qint64>& ids);

    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    CustomTableWdt* m_pTable = nullptr;
};
