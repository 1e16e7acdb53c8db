#pragma once
// The step table of one sequence: channels in play order, each with its
// stream and preset. Edit mode (the sequence dialog) shows the check column
// and the move buttons; read-only mode (view editor, wall control window)
// shows the resource of one window, a single channel or a stored sequence.

#include "svc/video/beans_video.h"
#include "svc/view/beans_view.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class CustomIconBtn;
class PatrolItemDelegate;
class PatrolModelEx;
class QModelIndex;
class QTableView;

typedef void* N_LPVOID;

// One row of the table.
struct PatrolItem
{
    CHN_ID lChnId = -1;
    bool bCheck = false;
    QString strName;
    int nStream = 0;        // 0 main, 1 sub, 2 third, 10 automatic, -1 none chosen
    int nPreset = 0;
};

class PatrolList : public QWidget
{
    Q_OBJECT
public:
    explicit PatrolList(QWidget* parent = nullptr);
    ~PatrolList() override;

    void LoadPatrol(N_LPVOID pOwner, CViewRes& oRes);
    void SetEditMode(bool bEdit);
    void SetVideoLayout(tagVideoLayout eLayout);
    void SetStreamEnable(bool bEnable);
    // true: a step's preset only for a PTZ camera the user may control
    // (privilege bit 8).
    void SetCheckPtzRight(bool bCheck) { m_bCheckPtzRight = bCheck; }
    void SetPatrolRes(std::vector<CPatrolRes>& vecRes);
    bool GetPatrolRes(std::vector<CPatrolRes>& vecRes);
    bool CheckSupportStream();
    void GetChnIds(QList<qint64>& lstId);
    void AddPatrolRes(const CPatrolRes& oRes);
    bool GetViewRes(CViewRes& oRes);

    // The translated name of a stream type (StreamNames::Name).
    static QString StreamTypeName(int nStream);

    // Read access for the owners and tests.
    const QList<PatrolItem>& Items() const { return m_lstItem; }
    QTableView* Table() const { return m_pTable; }
    bool IsEditMode() const { return m_bEdit; }
    // Steps the last fill kept although their channel could not be read.
    int UnknownCount() const;

signals:
    void change_stream(N_LPVOID pOwner, int nStream);
    void change_preset(N_LPVOID pOwner, CHN_ID lChnId, int nPreset);
    void delete_all(N_LPVOID pOwner);

private slots:
    void checkAll(int nCol);
    void on_btnDel_clicked();
    void on_btnTop_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnBottom_clicked();
    void onStreamChanged(int nRow);
    void onPresetChanged(int nRow);
    void slotClickedStartEdit(const QModelIndex& index);

private:
    void Fill(const std::vector<CPatrolRes>& vecRes, QList<PatrolItem>& lstOut);
    int SelectedRow();
    void ApplyButtons();
    void ResetAndScroll(int nPos);

    CustomIconBtn* m_pBtnDel = nullptr;
    CustomIconBtn* m_pBtnTop = nullptr;
    CustomIconBtn* m_pBtnUp = nullptr;
    CustomIconBtn* m_pBtnDown = nullptr;
    CustomIconBtn* m_pBtnBottom = nullptr;
    QTableView* m_pTable = nullptr;
    PatrolModelEx* m_pModel = nullptr;
    PatrolItemDelegate* m_pDelegate = nullptr;
    QList<PatrolItem> m_lstItem;
    N_LPVOID m_pOwner = nullptr;
    bool m_bEdit = true;
    bool m_bPatrol = true;
    tagVideoLayout m_eLayout = tagVideoLayout(3);
    bool m_bStreamEnable = true;
    bool m_bCheckPtzRight = false;
};
