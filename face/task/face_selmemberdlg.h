#pragma once
// "Select Face": the member page in selection mode on the left, the faces
// chosen so far on the right; at most 32 faces, none twice.

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"

#include <QList>

class FaceLibForm;
class FaceMonitorList;
class QPushButton;

class FaceSelMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kMaxFaces = 32
    };
    explicit FaceSelMemberDlg(QWidget* parent = nullptr);

    void SetFaces(const QList<CFaceInfo>& faces);
    QList<CFaceInfo> GetFaces() const;
    // The chosen faces with the ticked ones added (no face twice): false,
    // out untouched, when that would be more than 32.
    static bool Merge(const QList<CFaceInfo>& chosen, const QList<CFaceInfo>& ticked, QList<CFaceInfo>& out);

    FaceLibForm* MemberPage() const { return m_pLibForm; }

public slots:
    void on_btnAdd_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    FaceLibForm* m_pLibForm = nullptr;
    FaceMonitorList* m_pList = nullptr;
};
