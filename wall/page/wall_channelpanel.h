#pragma once
// Channel tree of the wall pages: the logical organisation tree with camera
// channels and decoder local inputs. Channel nodes carry a favourite star,
// a hover preview (where the decoders offer it) and a "more" button whose
// menu renames the channel, picks the audio source of an encoding device's
// channel, opens the timing dialog of a decoder local input and the channel
// configuration of encoding channels and local inputs ("Config"). A rename
// sends the channel's whole record with the new name; a failed audio change
// puts the tick back. A double
// click on a camera is passed on as sigPlayToSelScreen.

#include "trees/logic_device_panel.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QString>

#include <atomic>
#include <list>
#include <memory>

class PreviewWidget;
class QAction;
class QActionGroup;
class QMenu;
class WallCfgBaseInfo;

class WallChannelPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    // bAsync: the tree is built on a worker (SetAsyncBuild).
    explicit WallChannelPanel(QWidget* parent = nullptr, bool bAsync = false);
    ~WallChannelPanel() override;

    // Makes the camera node of the channel current and scrolls to it.
    void SetSelectChn(CHN_ID lChnId);
    // Reads the decoders' capability again: which nodes get the preview
    // button at the next tree build.
    void RefreshWallCap();

    // "Config" opens what LogicDevicePanel::SetConfigOpener installed.
    QAction* ConfigAction() const { return m_pActConfig; }

    // For tests and hosts that look inside.
    CHN_ID CurrentChnId() const { return m_lCurChnId; }
    bool IsChnPreviewAllowed() const { return m_bChnPreview; }
    bool IsInputPreviewAllowed() const { return m_bInputPreview; }
    QMenu* ContextMenu() const { return m_pMenu; }
    QMenu* AudioMenu() const { return m_pAudioMenu; }
    QAction* IndependentAction() const { return m_pActIndependent; }
    QAction* HdmiAction() const { return m_pActHdmi; }
    // The timing dialog of local inputs, made on first use.
    WallCfgBaseInfo* TimingDialog() const;
    // The preview window, made on first use.
    PreviewWidget* Preview() const;

signals:
    void sigPlayToSelScreen(CHN_ID lChnId);

public slots:
    void OnShowColFlag(bool bNeed);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
    bool GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override;

private slots:
    void slotEditChnName();
    void slotEditEncResolution();
    void slotEditConfig();
    void slotChangeAudio(QAction* pAction);
    void slotHidePreview();
    void slotPreviewChange(QPoint pos, QModelIndex& index);
    void slotEditMoreChange(CHN_ID lChnId, QString strName);

private:
    // Ticks the audio action of the source (none for other values).
    void TickAudioSource(int nSource);
    void ShowError(int nCode);

    // Read by a build on the worker.
    std::atomic<bool> m_bShowColBtn{true};
    mutable std::unique_ptr<PreviewWidget> m_pPreview;
    mutable WallCfgBaseInfo* m_pTimingDlg = nullptr;
    CHN_ID m_lCurChnId = -1;
    std::list<CChnInCapInfo> m_lstInCap;
    std::list<CImgInModeInfo> m_lstInMode;
    QString m_strCurName;
    std::atomic<bool> m_bChnPreview{false};
    std::atomic<bool> m_bInputPreview{false};
    // The source the ticks show: as read at the last "more" click or as set
    // since.
    int m_nAudioSource = 0;

    QAction* m_pActEditName = nullptr;
    QAction* m_pActResolution = nullptr;
    QAction* m_pActConfig = nullptr;
    QMenu* m_pMenu = nullptr;
    QMenu* m_pAudioMenu = nullptr;
    QActionGroup* m_pAudioGroup = nullptr;
    QAction* m_pActIndependent = nullptr;
    QAction* m_pActHdmi = nullptr;
};
