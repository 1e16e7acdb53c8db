#pragma once
// Follows the schedule copies the page started: the service's task notices
// (group 14 code 74, kinds 2 and 3) come in on the library's thread, are
// copied by value and counted on the GUI thread; progress and the end of a
// copy are signalled with its result.

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPair>

// A copy notice as the GUI thread gets it.
struct RecPlanCopyNotice
{
    int nKind = 0;              // 2 started, 3 one camera done
    int nTaskId = 0;
    QList<qint64> lstTargets;   // kind 2
    qint64 lDevId = 0;          // kind 3: the camera
    int nResult = 0;            // kind 3: its result code
};
Q_DECLARE_METATYPE(RecPlanCopyNotice)

// The end of one copy.
struct RecPlanCopyResult
{
    int nTaskId = 0;
    int nSucceeded = 0;
    QList<QPair<qint64, int>> lstFailed;   // camera and result code, in list order
};
Q_DECLARE_METATYPE(RecPlanCopyResult)

class RecPlanCopyWatch : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit RecPlanCopyWatch(QObject* parent = nullptr);
    ~RecPlanCopyWatch() override;

    // Library thread: hands copy notices on.
    void Update(CEventBean* pEvent) override;

    // Follows a copy that the service answered with this task id.
    void Watch(int nTaskId, const QList<qint64>& lstTargets);
    // Stops following every copy: their later notices change nothing.
    void Forget();

    // Over the copies followed: cameras done and cameras in all.
    int DoneCount() const;
    int TargetCount() const;
    bool IsRunning() const { return !m_mapTasks.isEmpty(); }

signals:
    void report_event(RecPlanCopyNotice oNotice);
    // After every camera done of a followed copy.
    void progress(int nDone, int nTotal);
    void finished(RecPlanCopyResult oResult);

private slots:
    void OnEventReport(const RecPlanCopyNotice& oNotice);

private:
    struct Task
    {
        QList<qint64> lstTargets;
        RecPlanCopyResult oResult;
        int nDone = 0;
    };
    QMap<int, Task> m_mapTasks;
};
