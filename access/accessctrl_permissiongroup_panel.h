#pragma once
// A door picker of the permission group editor: the door channels of every
// device under their organisations, with check boxes. It keeps the chosen
// door ids and shows either only those (the group's side) or only the
// others (the side to choose from).

#include "trees/device_panel.h"

#include <QSet>

class AccessCtrlPermissionGroupPanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit AccessCtrlPermissionGroupPanel(QWidget* parent = nullptr);
    ~AccessCtrlPermissionGroupPanel() override;

    // true: the chosen doors; false: the doors not chosen. Rebuilds at
    // once with the keyword cleared.
    void SetShowMode(bool bShowSelected);
    bool ShowsSelected() const { return m_bShowSelected; }
    // Unites the ids into the chosen set (bAdd) or takes them out; no rebuild.
    void UpdateChnIds(const QSet<qint64>& setId, bool bAdd);
    void ClearChnIds();
    void GetChnIds(QSet<qint64>& setId) const;
    // Rebuilds now, keeping keyword, checks and expanded nodes.
    void RebuildNow();
    // The door ids the tree shows, in tree order.
    QList<qint64> ShownDoorIds() const;

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;

private:
    QSet<qint64> m_setChnId;
    bool m_bShowSelected = true;
};
