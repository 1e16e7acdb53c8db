#pragma once
// Schedule templates and the local recording plans of cameras in the store.
// Every statement uses bound parameters.

#include "svc/core/beans_core.h"
#include "svc/recplan/beans_recplan.h"

#include <list>

class CStore;
class QSqlDatabase;

class CRecPlanStore
{
public:
    static int TemplateIds(CStore& store, std::list<qint64>& out);
    // 8 for an unknown id.
    static int Template(CStore& store, qint64 id, CPlanTemplateBean& out);
    // 8 unknown id; 4 for the built-in templates 1 and 2; 2 for an empty
    // name (after trimming), one over 64 characters or a malformed
    // schedule; 2033 for another template's name.
    static int ModifyTemplate(CStore& store, const CPlanTemplateBean& tpl);

    // found false (and a plan switched off) when the camera has none.
    static int Plan(CStore& store, CHN_ID chnId, CLocalRecordPlanBean& out, bool& found);
    // 2 for a malformed schedule.
    static int SetPlan(CStore& store, CHN_ID chnId, const CLocalRecordPlanBean& plan);

    // The schedule a camera records by: false when the camera has no plan
    // stored (it records as it always did); a plan switched off records
    // nothing (an empty schedule). pSince: when the schedule took effect
    // (0 for one switched off or stored before that was kept).
    static bool RecordingSchedule(QSqlDatabase& db, CHN_ID chnId, CPlanBean& out, N_TIME_T* pSince = nullptr);
};
