#pragma once
// "Batch Add": pictures become pending members shown as tiles, completed in
// "Person Info" (mode 0) and sent to one library in one BatchAddFace.

#include "framework/dialogex.h"
#include "svc/face/beans_face.h"

#include <QList>
#include <QStringList>

class CustomCheck;
class FaceLibMemberDlg;
class PicTableWidget;
class QPushButton;

class FaceBatchAdddlg : public DialogEx
{
    Q_OBJECT
public:
    enum { COLUMNS = 3, kMaxInUse = 16 };

    explicit FaceBatchAdddlg(qint64 lLibId, QWidget* parent = nullptr);
    ~FaceBatchAdddlg() override;

    // Adds the picture files as pending members (the checks of "Add").
    void AddPictures(const QStringList& lstFiles);
    QList<CFaceInfo>& Pending() { return m_lstPending; }
    int CurrentPos() const { return m_nCurPos; }
    PicTableWidget* Grid() const { return m_pGrid; }
    FaceLibMemberDlg* PersonDialog() const { return m_pInfoDlg; }

public slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnAllChkChanged();
    void OnPicCheckStateChanged();
    void slot_OndelFaceShowPictrue(COMMON_ID id);
    void slot_OnSelFace(COMMON_ID id);
    void slot_OnEditFaceInfo(COMMON_ID id);
    void slot_OnFaceInfoEdit(CFaceInfo& info);
    void slot_OnEditNext();

private:
    // Rebuilds the grid from the pending list, keeping the checks.
    void RebuildGrid();

    qint64 m_lLibId;
    QList<CFaceInfo> m_lstPending;
    int m_nCurPos = 0;
    FaceLibMemberDlg* m_pInfoDlg = nullptr;
    CustomCheck* m_pAllChk = nullptr;
    PicTableWidget* m_pGrid = nullptr;
    QPushButton* m_pBtnOk = nullptr;
};
