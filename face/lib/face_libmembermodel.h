#pragma once
// The model of the member table: one page of members (the member page's
// own list, read afresh on every query) in eleven columns, with the
// checked member ids.

#include "framework/modelex.h"
#include "svc/beans.h"

#include <QList>

class FaceLibMemeberModel : public ModelEx
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_NAME, COL_GENDER, COL_BIRTH, COL_NATION, COL_PROVINCE, COL_CITY, COL_ID_TYPE,
           COL_ID_NO, COL_STATUS, COL_OPERATION, COL_COUNT };

    FaceLibMemeberModel(QAbstractItemView* pView, QList<CFaceInfo>* pMembers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The header toggle of column 0: all members checked unchecks them;
    // otherwise every member whose row the view shows is checked.
    void CheckAll();
    QList<qint64>& CheckedIds() { return m_lstChecked; }

public slots:
    void OnChangePos(int i, int j);

private:
    void InitHeader();

    QList<CFaceInfo>* m_pMembers = nullptr;
    QList<qint64> m_lstChecked;
};
