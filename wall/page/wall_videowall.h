#pragma once
// The container of one video wall on the wall pages: a scroll area with the
// wall's canvas, the wall record and its decoder's capability, Ctrl+wheel
// zoom, and the scene operations of the wall (save the present windows as a
// scene, add an empty scene, rename and delete a scene).

#include "svc/wall/beans_wall.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QDialog;
class QScrollArea;
class WallScene;

class WallVideoWall : public QWidget
{
    Q_OBJECT
public:
    // nSceneMode: the canvas mode (0 picker, 1 wall operation, 2 alarm-to-wall
    // task); bLoadScene: whether the canvas loads the wall's current scene.
    WallVideoWall(int nSceneMode, CVideoWallInfo* pWallInfo, bool bLoadScene, bool bOperatorWall,
                  QWidget* parent = nullptr);
    ~WallVideoWall() override;

    // Re-reads the decoder capability, hands both to the canvas and lets it
    // show the wall's current scene: at once when the container shows,
    // else when it is first shown or its canvas is asked for.
    void SetWallInfo(CVideoWallInfo& oWallInfo);
    void RefreshPanes();

    // Scene operations; errors are shown as notices. bPlan: the
    // pre-arranged-plan wording. nCount: the scenes the caller lists.
    void SaveScene();
    void AddScene(int nCount, bool bPlan);
    void EditSceneName(COMMON_ID lSceneId, bool bPlan);
    void DelScene(COMMON_ID lSceneId);

    // The canvas, with the wall's current scene loaded.
    WallScene* GetWallScene() const
    {
        LoadPendingScene();
        return m_pWallScene;
    }
    // The canvas as it is (for connecting to it).
    WallScene* GetCanvas() const { return m_pWallScene; }
    // The current scene is still to be loaded; loads it.
    bool IsScenePending() const { return m_bScenePending; }
    void LoadPendingScene() const;
    const CVideoWallInfo& GetWallInfo() const { return m_oWallInfo; }
    WALL_ID GetWallId() const { return m_oWallInfo.lWallId; }
    const CRXCCapability& GetRXCCapability() const { return m_oCapability; }
    bool IsOperatorWall() const { return m_bOperatorWall; }

    // Runs the scene dialogs and gives their result; exec() unless replaced
    // (tests answer the dialogs with it).
    typedef std::function<int(QDialog*)> DialogRunner;
    void SetDialogRunner(const DialogRunner& fnRun) { m_fnRunDialog = fnRun; }

protected:
    // Ctrl+wheel over the canvas zooms it instead of scrolling the area.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int RunDialog(QDialog* pDlg);
    // Zooms for a wheel turn with exactly Ctrl held; false for other turns.
    bool ZoomByWheel(QWheelEvent* event);
    // The names of the wall's scenes but lExceptId's; false after a notice
    // when the service cannot list them.
    bool SceneNames(COMMON_ID lExceptId, QStringList& lstNames, std::list<CVideoWallSceneInfo>* pScenes = nullptr);
    static void ShowError(int nRet);

    QScrollArea* m_pScrollArea = nullptr;
    CVideoWallInfo m_oWallInfo;
    CRXCCapability m_oCapability;
    WallScene* m_pWallScene = nullptr;
    bool m_bOperatorWall = false;
    mutable bool m_bScenePending = false;
    DialogRunner m_fnRunDialog;
};
