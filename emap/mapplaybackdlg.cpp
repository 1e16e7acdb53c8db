/*
 * Hosts a playback page made through a hook and hands it the channels to play. Open makes the
 * dialog through Ensure while the caller's pointer is null, starts the channels and then shows it.
 * CloseShown and closing the window both call ClosePage first, while full screen only hides the
 * dialog.
 */
#include "mapplaybackdlg.h"

#include "emap/map_hooks.h"
#include "framework/pageform.h"

#include <QSpacerItem>
#include <QVBoxLayout>

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapPlaybackDlg"));
    resize(1031, 608);
    setWindowTitle(tr("Playback"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addItem(new QSpacerItem(40, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    SetTitle(tr("Playback"));
    const MapHooks::Playback& oHook = MapHooks::GetPlayback();
    // Without a hook the page stays null and the dialog opens empty, so code that uses the page
    // tests it first.
    m_pPage = oHook.fnMakePage ? oHook.fnMakePage(kScreen, parent) : nullptr;
    if (m_pPage) {
        // Index 1 puts the page below the spacer that keeps the top 30 pixels free; inserting it
        // also makes the dialog its parent.
        pLayout->insertWidget(1, m_pPage, 0);
        connect(m_pPage, &PageForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
    }
}

MapPlaybackDlg::~MapPlaybackDlg() = default;

void MapPlaybackDlg::PlayChannels(QList<qint64>& lstChnId)
{
    const MapHooks::Playback& oHook = MapHooks::GetPlayback();
    if (m_pPage && oHook.fnPlay)
        oHook.fnPlay(m_pPage, lstChnId);
}

MapPlaybackDlg* MapPlaybackDlg::Ensure(MapPlaybackDlg*& pDlg, QWidget* pParent)
{
    if (!pDlg) {
        pDlg = new MapPlaybackDlg(pParent);
        pDlg->setModal(true);
        pDlg->setMinimumSize(1200, 700);
    }
    return pDlg;
}

void MapPlaybackDlg::Open(MapPlaybackDlg*& pDlg, QWidget* pParent, QList<qint64>& lstChnId)
{
    if (lstChnId.isEmpty())
        return;
    Ensure(pDlg, pParent)->PlayChannels(lstChnId);
    // The dialog is kept between requests, so this undoes a size the user gave it earlier.
    pDlg->resize(1200, 700);
    pDlg->show();
}

void MapPlaybackDlg::CloseShown(MapPlaybackDlg* pDlg)
{
    if (pDlg && pDlg->isVisible()) {
        pDlg->ClosePage();
        pDlg->hide();
    }
}

void MapPlaybackDlg::ClosePage()
{
    if (m_pPage)
        m_pPage->OnPageClose();
}

void MapPlaybackDlg::OnVideoFullScreen(TAB_PAGE_E, bool bFullScreen)
{
    setVisible(!bFullScreen);
}

void MapPlaybackDlg::OnCloseWindow()
{
    ClosePage();
    DialogEx::OnCloseWindow();
}
