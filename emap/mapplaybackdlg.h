#pragma once
// "Playback" over a map: a framed dialog hosting a playback page of its own
// (screen 11, made by MapHooks) for the cameras chosen on the map. Kept by
// its map view and shown again for each request.

#include "framework/dialogex.h"
#include "framework/tab_page.h"
#include "video/screen_ids.h"

#include <QList>

class PageForm;

class MapPlaybackDlg : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kScreen = ScreenId::kMapPlayback
    };

    explicit MapPlaybackDlg(QWidget* parent = nullptr);
    ~MapPlaybackDlg() override;

    // Ticks the channels in the page's tree and queries their records,
    // unless the page's task is still running.
    void PlayChannels(QList<qint64>& lstChnId);

    // A map view's dialog, made on its first use (its page is heavy):
    // modal, at least 1200 x 700, kept in pDlg.
    static MapPlaybackDlg* Ensure(MapPlaybackDlg*& pDlg, QWidget* pParent);
    // Plays the channels in the view's dialog (none: no dialog).
    static void Open(MapPlaybackDlg*& pDlg, QWidget* pParent, QList<qint64>& lstChnId);
    // Closes the dialog's playback when it is shown.
    static void CloseShown(MapPlaybackDlg* pDlg);
    void ClosePage();
    // Null without a playback hook.
    PageForm* Page() const { return m_pPage; }

public slots:
    void OnVideoFullScreen(TAB_PAGE_E nFormId, bool bFullScreen);
    void OnCloseWindow() override;

private:
    PageForm* m_pPage = nullptr;
};
