#pragma once
// Picks face libraries: the list form (one library for a monitoring task,
// radio buttons, only libraries with members) or the table form (any
// number of libraries for a new member, check boxes). The root library is
// offered only when the picker is fixed to it.

#include "svc/face/beans_face.h"

#include <QList>
#include <QWidget>
#include <list>

class QButtonGroup;
class QListWidget;
class QPushButton;
class QTableWidget;

class FaceConfigSelLib : public QWidget
{
    Q_OBJECT
public:
    explicit FaceConfigSelLib(bool forAddToLib, QWidget* parent = nullptr);
    ~FaceConfigSelLib() override;

    void RefreshLibList();
    // List form: the chosen library into m_lLibId (untouched when none).
    void GetTaskInfo(CFaceTaskInfo& task) const;
    // List form: the chosen library's member count, 0 when none.
    void GetFaceCount(int& count) const;
    // Fixes the picker to one library (ids above 0 only).
    void SetLibId(const qint64& lLibId);
    // Table form: appends the checked libraries' ids.
    void GetCheckedLibs(QList<qint64>& ids) const;
    // Table form: checks or unchecks a library's row.
    void SetCheckedLib(qint64 lLibId, bool bChecked);

    QListWidget* ListWidget() const { return m_pList; }
    QTableWidget* TableWidget() const { return m_pTable; }

private:
    void AddLibRow(int nRow, const CFaceLibInfo& oLib);
    QString Caption(const CFaceLibInfo& oLib) const;

    std::list<CFaceLibInfo> m_lstAllLib;
    std::list<CFaceLibInfo> m_lstLib;
    qint64 m_lFixLibId = -1;
    QButtonGroup* m_pBtnGroup = nullptr;
    bool m_bForAddToLib = false;
    QPushButton* m_pHeader = nullptr;
    QListWidget* m_pList = nullptr;
    QTableWidget* m_pTable = nullptr;
};
