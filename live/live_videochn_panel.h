#pragma once
// The channel panel of the live view page: devices of the types the live
// view lists, a favourites star on every camera, and (when switched on) a
// refresh button on devices of the kinds that can be refreshed. Its tree is
// built on a worker thread, so the hooks' settings are safe to change
// while a build reads them.

#include "video/live_videobase_panel.h"

#include <QMutex>

#include <atomic>

class LiveVideoChnPanel : public LiveVideoBasePanel
{
    Q_OBJECT
public:
    // Node button numbers of the panel.
    enum
    {
        kBtnAddFavorite = 0,
        kBtnDelFavorite = 1,
        kBtnRefresh = 2,
        kBtnRefreshing = 3
    };

    explicit LiveVideoChnPanel(QWidget* parent = nullptr);
    ~LiveVideoChnPanel() override;

    bool IsColFlagShown() const { return m_bShowColFlag; }
    // Devices in this set show the waiting refresh button.
    void SetDeviceRefreshing(DEV_ID lDevId, bool bRefreshing);
    void SetDeviceRefresh(bool bOn) { m_bDevRefresh = bOn; }

    // The hooks, public for the tests.
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
    bool GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override;
    bool GetDevButtons(const CDeviceBean& oDev, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override;

public slots:
    void OnShowColFlag(bool bNeed);

private:
    std::atomic<bool> m_bShowColFlag{true};
    std::atomic<bool> m_bDevRefresh{false};
    mutable QMutex m_refreshingMutex;
    QSet<DEV_ID> m_setRefreshing;
};
