#pragma once
// The faces a face task watches: one row per face with its name and, when
// the faces may be changed, a delete button.

#include "svc/beans.h"

#include <QList>
#include <QListWidget>

class FaceMonitorList : public QListWidget
{
    Q_OBJECT
public:
    explicit FaceMonitorList(QWidget* parent = nullptr);

    void SetFaces(const QList<CFaceInfo>& faces, bool bDeletable);
    QList<CFaceInfo> GetFaces() const { return m_lstFaces; }

signals:
    void faces_changed();

private:
    void Rebuild();

    QList<CFaceInfo> m_lstFaces;
    bool m_bDeletable = true;
};
