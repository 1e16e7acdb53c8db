#pragma once
// "Select Channels": ticks cameras of the organisation tree and hands them to
// the favourites panel for one folder (at most 1024 at a time).

#include "framework/dialogex.h"
#include "svc/core/beans_core.h"

#include <QList>

class CollChnPanel;
class QPushButton;

class AddChannelDialog : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kMaxChannels = 1024
    };

    AddChannelDialog(ORG_ID lOrgId, int nModule, QWidget* parent = nullptr);
    ~AddChannelDialog() override;

    CollChnPanel* GetChannelPanel() const { return m_pChannel; }

signals:
    void add_channels(ORG_ID lOrgId, QList<CHN_ID>& lstChn);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    ORG_ID m_lOrgId = 0;
    CollChnPanel* m_pChannel = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
