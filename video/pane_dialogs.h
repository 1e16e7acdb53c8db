#pragma once
// Hooks through which a video pane opens the dialogs of other modules: the
// manual snapshot gallery, the image adjustment dialog, the alarm output
// dialog and the wall picker that takes over the pane's session. The modules
// that own those dialogs install the hooks at start-up; while a hook is not
// installed the pane hides the action and the button that would open it.
// Also the file chooser of "Play Local Recording" (QFileDialog by default),
// so that it can be replaced where no operator answers.

#include "svc/core/beans_core.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The snapshot gallery as the pane drives it while it is open.
class IManualSnapGallery
{
public:
    virtual ~IManualSnapGallery() = default;
    // Runs the gallery modal; returns its dialog result.
    virtual int Exec() = 0;
    // A snapshot file the pane has written while the gallery is open.
    virtual void OnGetSnapItem(QString& strFile) = 0;
};

class PaneDialogs
{
public:
    // Builds the gallery over the pane (parent) for the picture format
    // nMode; the gallery calls fnStartSnap for each snapshot it asks for.
    using ManualSnapFactory = std::function<std::unique_ptr<IManualSnapGallery>(
        QWidget* parent, int nMode, std::function<void()> fnStartSnap)>;
    // Runs a modal dialog for the channel over the pane.
    using ChannelDialog = std::function<void(QWidget* parent, CHN_ID lChnId)>;

    // What the wall picker answered: accepted or not and, when a wall
    // window was chosen, the call that hands the pane's session (its window
    // handle) to that window; it returns the service's result.
    struct WallPick
    {
        bool bAccepted = false;
        std::function<int(N_HWND hWnd)> fnPlayTransByWnd;
    };
    using WallPicker = std::function<WallPick()>;

    // (parent, title, start folder, filter) -> chosen file, empty when none.
    using FileChooser = std::function<QString(QWidget* parent, const QString& strTitle, const QString& strDir,
                                              const QString& strFilter)>;

    static void SetManualSnapFactory(ManualSnapFactory fn);
    static void SetImageEnhanceDialog(ChannelDialog fn);
    static void SetAlarmOutDialog(ChannelDialog fn);
    static void SetWallPicker(WallPicker fn);
    // An empty function restores the QFileDialog chooser.
    static void SetFileChooser(FileChooser fn);

    static const ManualSnapFactory& ManualSnap();
    static const ChannelDialog& ImageEnhance();
    static const ChannelDialog& AlarmOut();
    static const WallPicker& WallSelect();
    static const FileChooser& ChooseFile();

    static bool HasManualSnap() { return static_cast<bool>(ManualSnap()); }
    static bool HasImageEnhance() { return static_cast<bool>(ImageEnhance()); }
    static bool HasAlarmOut() { return static_cast<bool>(AlarmOut()); }
    static bool HasWallPicker() { return static_cast<bool>(WallSelect()); }

    // Clears every hook (tests).
    static void Reset();
};
