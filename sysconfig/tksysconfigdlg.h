#pragma once
// The wall client's configuration dialog: automatic log-in, Windows log-on,
// the raised selected wall window, the default stream and the preview
// transport. Reads records 4, 16 and 0 when built and writes them, in that
// order, on OK.

#include "framework/dialogex.h"
#include "svc/settings/beans_settings.h"

namespace Ui {
class TKSysConfigDlg;
}

class TKSysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit TKSysConfigDlg(QWidget* parent = nullptr);
    ~TKSysConfigDlg() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_radAdaptionStream_clicked();
    void on_radDefaultStream_clicked();

private:
    void LoadConfig();
    bool SaveConfig();

    Ui::TKSysConfigDlg* ui;
    CStartupParam m_oStartup;
    CWallParam m_oWall;
    CVideoParam m_oVideo;
    // Records that could not be read are never written back.
    bool m_bStartupLoaded = false;
    bool m_bWallLoaded = false;
    bool m_bVideoLoaded = false;
};
