/*
 * Registers a callback that lets the user choose a wall pane in a dialog and returns a function
 * which later starts playback from a given window to that pane.
 */
#include "wall_picker_hook.h"

#include "wall_select_dlg.h"

#include "svc/servicemanager.h"
#include "video/pane_dialogs.h"
#include "wall/canvas/wall_pane.h"

void WallPickerHook::Install()
{
    PaneDialogs::SetWallPicker([]() {
        PaneDialogs::WallPick oPick;
        WallSelectDlg oDlg(nullptr);
        oPick.bAccepted = oDlg.exec() == QDialog::Accepted;
        WallPane* pPane = oDlg.GetSelPane();
        // Accepting without a selected pane still returns bAccepted true, but with no play
        // function set.
        if (!oPick.bAccepted || !pPane)
            return oPick;
        // The dialog and its panes go when this returns: keep the address.
        const qint64 lWallId = pPane->GetWallId();
        const int nWndId = pPane->GetWndId();
        const int nSubWnd = pPane->GetSubWndIndex();
        oPick.fnPlayTransByWnd = [lWallId, nWndId, nSubWnd](N_HWND hWnd) {
            unsigned nSession = 0;
            return CServiceManager::GetInstance()->AvPlayTransByWnd(hWnd, lWallId, nWndId, nSubWnd, nSession);
        };
        return oPick;
    });
}
