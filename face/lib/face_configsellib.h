#pragma once
// The face library picker: a list of libraries with radio buttons (one
// library, only those with members) or, for adding a snapshot, a table with
// check boxes (any number, empty ones too, in-use ones with their own
// icon). The root library (id 1) is never offered unless fixed to it.

#include "svc/beans.h"

#include <QList>
#include <QWidget>

#include <list>

class QButtonGroup;
class QTableWidget;

class FaceConfigSelLib : public QWidget
{
    Q_OBJECT
public:
    explicit FaceConfigSelLib(bool forAddToLib, QWidget* parent = nullptr);
    ~FaceConfigSelLib() override;

    // Table form: the checked libraries, top to bottom.
    void GetCheckedLibs(QList<qint64>& ids) const;
    // List form: the picked library, -1 when none.
    qint64 GetSelectedLib() const;
    void SetCheckedLib(qint64 lLibId, bool bChecked);
    int RowCount() const;
    QTableWidget* Table() const { return m_pTable; }

private:
    void BuildRows();

    std::list<CFaceLibInfo> m_lstAllLib;
    std::list<CFaceLibInfo> m_lstLib;
    qint64 m_lFixLibId = -1;
    QButtonGroup* m_pBtnGroup = nullptr;
    QTableWidget* m_pTable = nullptr;
    bool m_bForAddToLib = false;
};
