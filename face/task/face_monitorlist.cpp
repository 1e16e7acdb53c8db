#include "face/task/face_monitorlist.h"

FaceMonitorList::FaceMonitorList(QWidget* parent) : SelectedListPanel(parent)
{
    setObjectName(QStringLiteral("FaceMonitorList"));
}

void FaceMonitorList::SetFaces(const QList<CFaceInfo>& faces, bool bEditable)
{
    m_listFaces = faces;
    m_bEditable = bEditable;
    Rebuild();
}

void FaceMonitorList::Rebuild()
{
    QList<Row> lstRows;
    for (const CFaceInfo& face : qAsConst(m_listFaces))
        lstRows.append({face.m_lFaceId, QString::fromUtf8(face.m_strName.c_str())});
    ShowRows(lstRows, QStringLiteral(":/pic/tree_node/face.png"), m_bEditable);
}

bool FaceMonitorList::RemoveId(qint64 lId)
{
    if (!m_bEditable)
        return false;
    for (const CFaceInfo& face : qAsConst(m_listFaces)) {
        if (face.m_lFaceId == lId) {
            const CFaceInfo first = face;
            m_listFaces.removeAll(first);
            return true;
        }
    }
    return false;
}
