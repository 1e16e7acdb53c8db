#pragma once
// The faces a face task watches, under the "Selected" bar: one row per face
// with the face icon and the person's name and, when the faces may be
// changed, a delete button. Deleting a face removes every entry equal to it.

#include "svc/face/beans_face.h"
#include "trees/selectedlist_panel.h"

#include <QList>

class FaceMonitorList : public SelectedListPanel
{
    Q_OBJECT
public:
    explicit FaceMonitorList(QWidget* parent = nullptr);

    // Neither sorted nor de-duplicated.
    void SetFaces(const QList<CFaceInfo>& faces, bool bEditable);
    QList<CFaceInfo> GetFaces() const { return m_listFaces; }

protected:
    bool RemoveId(qint64 lId) override;
    void Rebuild() override;

private:
    QList<CFaceInfo> m_listFaces;
    bool m_bEditable = true;
};
