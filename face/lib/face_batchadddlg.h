#pragma once
// "Batch Add": pictures become pending members shown as tiles, completed in
// "Person Info" (mode 0) and sent to one library in one BatchAddFace. The
// members the library took leave the grid; every refused picture keeps its
// tile, marked with its reason, and the end names both counts.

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

    // A picture the checks of "Add" refused: its file name and the reason.
    struct Rejected
    {
        QString strFile;
        QString strReason;
    };

    // Adds the picture files as pending members (the checks of "Add"); a
    // refused file gets a tile of its own with the reason, after the
    // pending ones, and is never sent.
    void AddPictures(const QStringList& lstFiles);
    QList<CFaceInfo>& Pending() { return m_lstPending; }
    // The library's reason for each pending member it refused (empty for
    // one not sent yet), in the order of Pending().
    const QStringList& Reasons() const { return m_lstReason; }
    const QList<Rejected>& RejectedFiles() const { return m_lstRejected; }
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
    // Removes the pending entry or the refused file at grid position p.
    void RemoveAt(int p);

    qint64 m_lLibId;
    QList<CFaceInfo> m_lstPending;
    QStringList m_lstReason;
    QList<Rejected> m_lstRejected;
    int m_nCurPos = 0;
    FaceLibMemberDlg* m_pInfoDlg = nullptr;
    CustomCheck* m_pAllChk = nullptr;
    PicTableWidget* m_pGrid = nullptr;
    QPushButton* m_pBtnOk = nullptr;
};
