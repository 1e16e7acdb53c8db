#pragma once
// "Select Favorites": the favourites tree without its button bar; OK files
// one channel into the current folder (or the current channel's folder).

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

class CollectPanel;
class QPushButton;

class ChannelCollectDialog : public DialogEx
{
    Q_OBJECT
public:
    ChannelCollectDialog(CHN_ID lChnId, int nModule, QWidget* parent = nullptr);
    ~ChannelCollectDialog() override;

    CollectPanel* GetCollectPanel() const { return m_pCollect; }

signals:
    void add_one_chn(CHN_ID lChnId);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    CHN_ID m_lChnId = -1;
    CollectPanel* m_pCollect = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
