#include "video/pane_dialogs.h"
#include "widgets/dialogs/file_dialogs.h"


namespace {

struct Hooks
{
    PaneDialogs::ManualSnapFactory fnManualSnap;
    PaneDialogs::ChannelDialog fnImageEnhance;
    PaneDialogs::ChannelDialog fnAlarmOut;
    PaneDialogs::WallPicker fnWallPicker;
    PaneDialogs::FileChooser fnChooser;
};

QString ChooseWithDialog(QWidget* parent, const QString& strTitle, const QString& strDir, const QString& strFilter)
{
    return FileDialogs::OpenFile(parent, strTitle, strDir, FileDialogs::Downloads, strFilter);
}

Hooks& TheHooks()
{
    static Hooks s_hooks{{}, {}, {}, {}, ChooseWithDialog};
    return s_hooks;
}

} // namespace

void PaneDialogs::SetManualSnapFactory(ManualSnapFactory fn)
{
    TheHooks().fnManualSnap = std::move(fn);
}

void PaneDialogs::SetImageEnhanceDialog(ChannelDialog fn)
{
    TheHooks().fnImageEnhance = std::move(fn);
}

void PaneDialogs::SetAlarmOutDialog(ChannelDialog fn)
{
    TheHooks().fnAlarmOut = std::move(fn);
}

void PaneDialogs::SetWallPicker(WallPicker fn)
{
    TheHooks().fnWallPicker = std::move(fn);
}

void PaneDialogs::SetFileChooser(FileChooser fn)
{
    TheHooks().fnChooser = fn ? std::move(fn) : FileChooser(ChooseWithDialog);
}

const PaneDialogs::ManualSnapFactory& PaneDialogs::ManualSnap()
{
    return TheHooks().fnManualSnap;
}

const PaneDialogs::ChannelDialog& PaneDialogs::ImageEnhance()
{
    return TheHooks().fnImageEnhance;
}

const PaneDialogs::ChannelDialog& PaneDialogs::AlarmOut()
{
    return TheHooks().fnAlarmOut;
}

const PaneDialogs::WallPicker& PaneDialogs::WallSelect()
{
    return TheHooks().fnWallPicker;
}

const PaneDialogs::FileChooser& PaneDialogs::ChooseFile()
{
    return TheHooks().fnChooser;
}

void PaneDialogs::Reset()
{
    TheHooks() = Hooks{{}, {}, {}, {}, ChooseWithDialog};
}
