#include "mapplaybackdlg.h"

#include "playback/page/playback_form.h"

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
    m_pPlayBackForm = new PlayBackForm(kScreen, parent);
    pLayout->insertWidget(1, m_pPlayBackForm, 0);
    connect(m_pPlayBackForm, &PageForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
}

MapPlaybackDlg::~MapPlaybackDlg() = default;

void MapPlaybackDlg::PlayChannels(QList<qint64>& lstChnId)
{
    m_pPlayBackForm->SelectChannels(lstChnId);
    if (!m_pPlayBackForm->IsTaskRunning())
        m_pPlayBackForm->on_btnQuery_clicked();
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
    m_pPlayBackForm->OnPageClose();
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
