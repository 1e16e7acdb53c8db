#pragma once
// What the e-map asks of the alarms, playback and the wall, feature folders
// it does not include, filled in by the program: the playback page of a
// map's playback dialog, the "Play To Video Wall" picker and the text of an
// alarm type. Without a hook a map shows no page, no picker, no type text.

#include "svc/core/beans_core.h"

#include <QList>
#include <QString>

#include <functional>

class PageForm;
class QWidget;

class MapHooks
{
public:
    // The page a map's playback dialog hosts (on screen nScreen) and how
    // it plays channels there.
    struct Playback
    {
        std::function<PageForm*(int nScreen, QWidget* pParent)> fnMakePage;
        std::function<void(PageForm* pPage, QList<CHN_ID>& lstChn)> fnPlay;
    };
    // A map view's picker, made hidden as a child of pParent, and how it is
    // handed channels and shown.
    struct WallPicker
    {
        std::function<QWidget*(QWidget* pParent)> fnMake;
        std::function<void(QWidget* pPicker, QList<CHN_ID>& lstChn)> fnShow;
    };
    using AlarmTypeText = std::function<QString(int nType, qint64 lSubType)>;

    static void SetPlayback(Playback oHook);
    static void SetWallPicker(WallPicker oHook);
    static void SetAlarmTypeText(AlarmTypeText fnText);

    static const Playback& GetPlayback();
    static const WallPicker& GetWallPicker();
    // A view's picker, made on first use; null without a hook.
    static QWidget* EnsureWallPicker(QWidget*& pPicker, QWidget* pParent);
    // Hands the channels to the picker and shows it (no channels, no
    // picker: nothing).
    static void ShowWallPicker(QWidget* pPicker, QList<CHN_ID>& lstChn);
    // The type's text; empty without a hook.
    static QString AlarmTypeTextOf(int nType, qint64 lSubType);
};
