#pragma once
// The user list's table: check, user name, role name, operation icons.
// Qt::UserRole answers the row's role id, Qt::UserRole + 1 its user id.

#include "idlistmodel.h"
#include "svc/session/beans_session.h"

class UserModel : public IdListModel
{
    Q_OBJECT
public:
    enum { ColCheck, ColName, ColRole, ColOper, ColumnCount };

    UserModel(QAbstractItemView* pView, QList<CUserBean>* pLstUser, QObject* parent = nullptr);
    ~UserModel() override;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Locked after too many wrong passwords (the list shows it so).
    static bool IsLocked(const CUserBean& user);

public slots:
    void OnChangePos(int nRow1, int nRow2);

protected:
    int RecordCount() const override;
    qint64 RecordId(int nRow) const override;

private:
    QList<CUserBean>* m_pLstUser;
};
