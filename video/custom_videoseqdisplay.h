#pragma once
// Shows the chosen custom views one after the other. It only decides which
// view comes next and emits it; the live grid plays it. The views are read
// again before every step.

#include "seqdisplay_base.h"

#include "svc/view/beans_view.h"

#include <QList>

#include <map>

class CustomVideoSeqDisplay : public SeqDisplayBase
{
    Q_OBJECT
public:
    explicit CustomVideoSeqDisplay(QObject* parent = nullptr);

    // Starts (or restarts) with the first view; nInterval in seconds (at
    // least 1). The custom views with the given ids take part, in the given
    // order; an empty list means every custom view, in the service's order.
    // Without any such view nothing is shown, but the display counts as
    // running.
    void Start(const QList<COMMON_ID>& lstViewId, int nInterval);

signals:
    void customseq_play_view(CViewBean oView);

protected:
    bool Step(int nStep) override;
    void Clear() override;

private:
    void ReloadViews();
    // False when there is no view to show.
    bool ShowView();

    int m_nCurrent = 0;
    QList<COMMON_ID> m_lstViewId;
    std::map<int, CViewBean> m_mapViews;
};
