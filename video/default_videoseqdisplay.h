#pragma once
// Pages through every channel the operator may view live, a page being as
// many channels as the chosen default view's layout has windows. It only
// decides what comes next and emits it; the live grid plays it. The
// channels are read again before every step, so each page follows the
// current groups and rights.

#include "seqdisplay_base.h"

#include "svc/view/beans_view.h"

#include <list>
#include <map>

class DefaultVideoSeqDisplay : public SeqDisplayBase
{
    Q_OBJECT
public:
    explicit DefaultVideoSeqDisplay(QObject* parent = nullptr);

    // Starts (or restarts) from the first page; nInterval in seconds (at
    // least 1). Without any channel nothing is shown and the timer does not
    // run, but the display counts as running.
    void Start(CViewBean& oView, int nInterval);

signals:
    void defalutseq_play_chnlist(CViewBean oView, std::list<CHN_ID> lstChn);

protected:
    bool Step(int nStep) override;
    void Clear() override;

private:
    void ReloadChannels();
    void ShowPage();

    int m_nPageStart = 0;
    int m_nPageSize = 0;
    CViewBean m_oView;
    std::map<int, CHN_ID> m_mapChannels;
};
