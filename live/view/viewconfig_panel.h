#pragma once
// The channel tree of the view editor: camera channels with check boxes and
// dragging; channels bound to windows of the edited view carry the bound
// icon. Marks are whole 64-bit channel ids, one entry per window.

#include "trees/logic_device_panel.h"

#include <QList>

class ViewConfigPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit ViewConfigPanel(QWidget* parent = nullptr);

    void AddBindMark(CHN_ID lChnId);
    // Removes one entry of the id.
    void RemoveBindMark(CHN_ID lChnId);
    bool IsMarked(CHN_ID lChnId) const { return m_lstMark.contains(lChnId); }
    int MarkCount(CHN_ID lChnId) const { return m_lstMark.count(lChnId); }
    void SelectChannel(CHN_ID lChnId);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;

private:
    QList<CHN_ID> m_lstMark;
};
