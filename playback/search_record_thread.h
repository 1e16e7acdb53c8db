#pragma once
// The recording search of the multi-channel download window: one service
// search per request, one after another, stopped between channels when the
// owner asks (TaskThread's stop flag). Found segments are kept by channel;
// the first failure is kept with its code, so that the window can tell a
// failed search from an empty one.

#include "framework/taskthread.h"
#include "svc/video/beans_video.h"

#include <QList>
#include <QTableWidgetItem>

#include <list>
#include <map>

class SearchRecordThread : public TaskThread
{
    Q_OBJECT
public:
    explicit SearchRecordThread(const QList<CRecordBean>& lstSearch);
    ~SearchRecordThread() override;

    QList<CRecordBean> m_lstSearch;
    bool m_bHasRecord = false;
    std::map<qint64, std::list<CRecordBean>> m_mapRecord;
    // The first refused search: its channel and result code (0: none).
    qint64 m_lFailedChnId = 0;
    int m_nFailure = 0;
    // Whether the search stopped early on request.
    bool m_bStopped = false;

protected:
    int DoTask() override;
};

// A table cell that carries the value behind its text.
class ByFileItem : public QTableWidgetItem
{
public:
    explicit ByFileItem(qint64 lValue);
    ~ByFileItem() override;

    const qint64 m_lValue;
};
