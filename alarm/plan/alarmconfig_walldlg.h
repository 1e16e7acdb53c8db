#pragma once
// "Alarm to Video Wall Task Info": composes one alarm-to-wall task on a
// wall canvas in task mode (windows, splices, cameras), with its name,
// remarks and alarm text; OK sends the whole task to the service.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QMap>

class CustomEdit;
class MulitLineEdit;
class QComboBox;
class QMenu;
class QAction;
class QPushButton;
class QSlider;
class SoundTextEdit;
class WallCtrlPanel;
class WallScene;
class WallTaskChnPanel;

class AlarmConfigWallDlg : public DialogEx
{
    Q_OBJECT
public:
    // lTaskId -1 creates a task (lWallId preselects a wall, -1 none).
    AlarmConfigWallDlg(qint64 lTaskId, qint64 lWallId, QWidget* parent = nullptr);
    ~AlarmConfigWallDlg() override;

    // 0, or the code of a failed read of the task to edit.
    int LoadResult() const { return m_nLoadResult; }

    // The stored form ("${0}") of a shown text ("${Alarm Source}") and back.
    QString ToStored(const QString& strShown) const;
    QString ToShown(const QString& strStored) const;
    // The maximum length of the text box for a shown text.
    int MaxLengthFor(const QString& strShown) const;
    // The task OK would send now.
    CVideoWallScene ComposedTask();
    qint64 ShownWall() const { return m_lShownWall; }

    WallScene* Canvas() const { return m_pScene; }
    WallCtrlPanel* CtrlPanel() const { return m_pCtrl; }
    WallTaskChnPanel* ChnPanel() const { return m_pChnPanel; }
    SoundTextEdit* TextEdit() const { return m_pText; }
    QComboBox* WallBox() const { return m_pWallBox; }
    QMenu* ExprMenu() const { return m_pExprMenu; }

public slots:
    void OnSelWall(int nIndex);
    void OnSelChanged();
    void OnSelCamera(CHN_ID lChnId);
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void OnSplitJoint();
    void OnSortByPos();
    void slotAlarmTextChanged();
    void slotTriggered(QAction* pAction);
    void slotFontSizeSelChanged(int lIndex);
    void slotsliderValueChanged(int lValue);
    void slotEditValueChanged();
    void on_btnOK_clicked();

private:
    void BuildForm();
    void FillWalls();
    // Shows the wall with the scene; the scene's windows become the task's.
    void ShowWall(CVideoWallInfo& oWall, CRXCCapability& oCap, CVideoWallScene& oScene);
    void PlayChecked(bool bOnlyThisWnd);
    bool ComposedWindows() const;

    qint64 m_lTaskId = -1;
    bool m_bAdd = true;
    int m_nLoadResult = 0;
    qint64 m_lShownWall = -1;
    QMenu* m_pExprMenu = nullptr;
    QMap<int, QString> m_mapExpr;
    QList<int> m_lstExprCost;

    CustomEdit* m_pName = nullptr;
    QComboBox* m_pWallBox = nullptr;
    WallTaskChnPanel* m_pChnPanel = nullptr;
    WallScene* m_pScene = nullptr;
    WallCtrlPanel* m_pCtrl = nullptr;
    SoundTextEdit* m_pText = nullptr;
    QPushButton* m_pExprBtn = nullptr;
    QComboBox* m_pPosBox = nullptr;
    QComboBox* m_pSizeBox = nullptr;
    QSlider* m_pSlider = nullptr;
    CustomEdit* m_pSizeEdit = nullptr;
    MulitLineEdit* m_pDesc = nullptr;
};
