/*
 * Plugs PTZ classes into factories held by the video panes, so the panes work with interfaces and
 * need not know these classes. Install only stores the factories; objects are created when a pane
 * calls them.
 */
#include "ptz_module.h"

#include "image_enhance.h"
#include "manual_snap.h"
#include "video_ptz.h"
#include "video_ptz_manager.h"

#include "video/grid_panels.h"
#include "video/pane_dialogs.h"
#include "video/pane_mouseptz.h"

namespace {

// The gallery as a pane drives it.
class CPtzSnapGallery : public IManualSnapGallery
{
public:
    CPtzSnapGallery(QWidget* parent, int nMode, std::function<void()> fnStartSnap)
        : m_oDlg(nMode, parent)
    {
        // The dialog is also the connection's context, so the link ends with it. An empty callback
        // is skipped.
        QObject::connect(&m_oDlg, &ManualSnap::start_Snap, &m_oDlg, [fnStartSnap]() {
            if (fnStartSnap)
                fnStartSnap();
        });
    }
    int Exec() override { return m_oDlg.exec(); }
    void OnGetSnapItem(QString& strFile) override { m_oDlg.OnGetSnapItem(strFile); }

private:
    ManualSnap m_oDlg;
};

} // namespace

void PtzModule::Install()
{
    GridPanels::SetPtzPanelFactory([]() -> GridPtzPanel* { return new VideoPtz(nullptr); });
    MousePtzFactory() = [](VideoPlayStatusBean* pStatus, N_HWND hWnd, int nPaneIndex, QWidget*) -> PaneMousePtz* {
        auto* pManager = new VideoPtzManager(pStatus, hWnd);
        pManager->SetPaneIndex(nPaneIndex);
        return pManager;
    };
    PaneDialogs::SetManualSnapFactory(
        [](QWidget* parent, int nMode, std::function<void()> fnStartSnap) -> std::unique_ptr<IManualSnapGallery> {
            return std::make_unique<CPtzSnapGallery>(parent, nMode, std::move(fnStartSnap));
        });
    PaneDialogs::SetImageEnhanceDialog([](QWidget* parent, CHN_ID lChnId) {
        // Lives on the stack: exec() blocks until the dialog closes, then it is destroyed.
        ImageEnhance oDlg(lChnId, parent);
        oDlg.exec();
    });
}
