#pragma once
// The view editor: name, remarks, layout and the resource of each of the 64
// windows. Channels come from the channel tree (one by drag, several
// checked ones by drag or with the batch button), sequences from the
// sequence tree; the current window's stream and preset are shown below the
// windows. OK checks the cameras' streams and the name and adds or changes
// the view through the service.

#include "framework/dialogex.h"
#include "svc/view/beans_view.h"
#include "video/video_types.h"

#include <QList>

class CustomEdit;
class LayoutManager;
class MulitLineEdit;
class PatrolList;
class PatrolPanel;
class QGridLayout;
class QPushButton;
class ViewConfigPane;
class ViewConfigPanel;
class ViewLayout;

class ViewConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kWindows = 64
    };

    // Null: add a view; otherwise change a copy of it.
    explicit ViewConfigDlg(CViewBean* pView, QWidget* parent = nullptr);
    ~ViewConfigDlg() override;

    // Makes this dialog the editor of the views side panel (ViewPanel).
    static void InstallAsViewEditor();

    // For tests.
    ViewConfigPane* Pane(int nIndex) const { return m_arrPanes[nIndex]; }
    ViewConfigPane* CurrentPane() const { return m_pCurPane; }
    ViewConfigPanel* ChannelPanel() const { return oChn; }
    PatrolPanel* SequencePanel() const { return oPatrol; }
    PatrolList* ResourceList() const { return oPatrolList; }
    ViewLayout* LayoutBar() const { return oLayoutCtrl; }
    LayoutManager* Layouts() const { return m_pLayoutMgr; }
    CustomEdit* NameEdit() const { return oNameEdit; }
    MulitLineEdit* DescEdit() const { return oDescEdit; }
    QPushButton* BatchButton() const { return btnToAll; }
    QPushButton* OkButton() const { return btnOK; }
    bool IsAdding() const { return m_bAdd; }

public slots:
    void OnBindRes(ViewConfigPane* pPane, CViewRes oViewRes);
    void OnSelPane(ViewConfigPane* pPane);
    void OnDragAdd(QList<CHN_ID>& oChnList, int lStream, int lPaneId);
    void OnSetLayout(VIDEO_LAYOUT_E enLayout);
    void OnChangeStream(void* pOwner, int nStream);
    void OnChangePreset(void* pOwner, CHN_ID lChnId, int nPreset);
    void OnDeleteAll(void* pOwner);
    void OnBatchAdd();
    void AddResItem(CViewRes oViewRes);
    void DelResItem(CViewRes oViewRes);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void BuildForm();
    void LoadView();
    void FillWindows(const QList<CHN_ID>& lstChn, int nStream, int nStart);
    bool CheckStreams();
    void GatherView();

    bool m_bAdd = false;
    ViewConfigPane* m_pCurPane = nullptr;
    CViewBean m_oView;
    LayoutManager* m_pLayoutMgr = nullptr;
    ViewConfigPane* m_arrPanes[kWindows] = {};

    CustomEdit* oNameEdit = nullptr;
    QPushButton* btnChnTitle = nullptr;
    QPushButton* btnToAll = nullptr;
    ViewConfigPanel* oChn = nullptr;
    QPushButton* btnPatrolTitle = nullptr;
    PatrolPanel* oPatrol = nullptr;
    QGridLayout* gridLayout = nullptr;
    ViewLayout* oLayoutCtrl = nullptr;
    PatrolList* oPatrolList = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
