#pragma once
// The model of the member table: one page of members (the member page's
// own list, read afresh on every query) in eleven columns, with the
// checked member ids.

#include "framework/membertablemodel.h"
#include "svc/face/beans_face.h"

#include <QList>

class FaceLibMemeberModel : public MemberTableModel
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_NAME, COL_GENDER, COL_BIRTH, COL_NATION, COL_PROVINCE, COL_CITY, COL_ID_TYPE,
           COL_ID_NO, COL_STATUS, COL_OPERATION, COL_COUNT };

    FaceLibMemeberModel(QAbstractItemView* pView, QList<CFaceInfo>* pMembers, QObject* parent = nullptr);

private:
    void InitHeader();
    bool HasMembers() const override { return m_pMembers != nullptr; }
    int MemberCount() const override { return m_pMembers->size(); }
    qint64 MemberId(int nRow) const override { return m_pMembers->at(nRow).m_lFaceId; }
    bool MemberInUse(int nRow) const override { return m_pMembers->at(nRow).m_nMonitor != 0; }
    QVariant MemberText(int nRow, int nCol) const override;
    void SwapMembers(int i, int j) override { m_pMembers->swapItemsAt(i, j); }

    QList<CFaceInfo>* m_pMembers = nullptr;
};
