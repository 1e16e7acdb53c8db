#include "playback/playback_videochnpanel.h"

namespace {

enum {
    kChnBtnAddFavorite = 0,
    kChnBtnDelFavorite = 1
};

} // namespace

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnTypes({CHANNEL_TYPE_VIDEO}, 0);
}

PlaybackVideoChnPanel::~PlaybackVideoChnPanel() = default;

void PlaybackVideoChnPanel::OnShowColFlag(bool bNeed)
{
    m_bShowColBtn = bNeed;
}

bool PlaybackVideoChnPanel::GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn,
                                         QStringList& lstBtnIcon)
{
    if (!m_bShowColBtn)
        return true;
    const bool bFavourite = oChn.bCollect == 1;
    const QString strIcon = bFavourite ? QStringLiteral(":/pic/button/star_orange.png")
                                       : QStringLiteral(":/pic/button/star_white.png");
    lstBtn.append(qMakePair(bFavourite ? int(kChnBtnDelFavorite) : int(kChnBtnAddFavorite), strIcon));
    lstBtnIcon.append(strIcon);
    return true;
}
