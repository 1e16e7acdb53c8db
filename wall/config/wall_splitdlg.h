#pragma once
// The modal "Splice Screens" dialog: a selection-mode screen grid of one
// wall with the splice bar under it. Mode 2 edits the windows of a scene in
// memory (the opener takes them with GetSpliceWnds); any other mode works on
// the wall's windows through the service when OK is pressed.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <list>

namespace Ui {
class WallSplitDlg;
}

class WallSplitDlg : public DialogEx
{
    Q_OBJECT

public:
    WallSplitDlg(CVideoWallScene oScene, int nMode, QWidget* parent = nullptr);
    ~WallSplitDlg() override;

    // The grid's windows: after OK in mode 2 the computed ones.
    std::list<CVideoWallSceneWndInfo> GetSpliceWnds() const;

private slots:
    void OnSplice();
    void OnUnsplice();
    void OnSelWndChanged();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void UpdateSpliceBar();

    Ui::WallSplitDlg* ui;
    int m_nMode = 0;
    CVideoWallInfo m_wallInfo;
};
