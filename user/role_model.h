#pragma once
// The role list's table: check, role name, operation icons. Qt::UserRole
// answers the row's role id in every column.

#include "idlistmodel.h"
#include "svc/session/beans_session.h"

class RoleModel : public IdListModel
{
    Q_OBJECT
public:
    enum { ColCheck, ColName, ColOper, ColumnCount };

    RoleModel(QAbstractItemView* pView, QList<CRoleBean>* pLstRole, QObject* parent = nullptr);
    ~RoleModel() override;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void OnChangePos(int nRow1, int nRow2);

protected:
    int RecordCount() const override;
    qint64 RecordId(int nRow) const override;

private:
    QList<CRoleBean>* m_pLstRole;
};
