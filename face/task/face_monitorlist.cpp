#include "face/task/face_monitorlist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FaceMonitorList::FaceMonitorList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("MonitorList"));
}

void FaceMonitorList::SetFaces(const QList<CFaceInfo>& faces, bool bDeletable)
{
    m_lstFaces = faces;
    m_bDeletable = bDeletable;
    Rebuild();
}

void FaceMonitorList::Rebuild()
{
    clear();
    for (int i = 0; i < m_lstFaces.size(); ++i) {
        const CFaceInfo& face = m_lstFaces.at(i);
        auto* pItem = new QListWidgetItem(this);
        pItem->setSizeHint(QSize(160, 36));
        pItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(face.m_lFaceId));
        auto* pRow = new QWidget(this);
        auto* pLayout = new QHBoxLayout(pRow);
        pLayout->setContentsMargins(5, 0, 5, 0);
        pLayout->addWidget(new QLabel(QString::fromStdString(face.m_strName), pRow), 1);
        if (m_bDeletable) {
            auto* pDel = new QPushButton(pRow);
            pDel->setObjectName(QStringLiteral("ScenebtnDel"));
            pDel->setToolTip(tr("Delete"));
            const qint64 id = face.m_lFaceId;
            connect(pDel, &QPushButton::clicked, this, [this, id]() {
                for (int k = 0; k < m_lstFaces.size(); ++k) {
                    if (m_lstFaces.at(k).m_lFaceId == id) {
                        m_lstFaces.removeAt(k);
                        break;
                    }
                }
                // Rebuilt after the button's own click has ended.
                QMetaObject::invokeMethod(this, [this]() { Rebuild(); }, Qt::QueuedConnection);
                emit faces_changed();
            });
            pLayout->addWidget(pDel);
        }
        setItemWidget(pItem, pRow);
    }
}
