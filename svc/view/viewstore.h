#pragma once
// Channel groups, views, custom layouts and sequences in the store, and their
// part of the site file. Every statement uses bound parameters; outputs are
// left empty on failure. Changes run in one write transaction each.

#include "svc/sequence/beans_sequence.h"

#include <QList>
#include <QString>
#include <list>
#include <vector>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CViewStore
{
public:
    // ---- channel groups (read only) ----
    static int Groups(CStore& store, std::list<CGroupBean>& out);
    // 8 for an unknown group.
    static int Group(CStore& store, qint64 groupId, CGroupBean& out);

    // ---- views ----
    // Default views first, then custom ones, each in stored order.
    static int Views(CStore& store, std::list<CViewBean>& out);
    static int View(CStore& store, qint64 viewId, CViewBean& out);
    // 0 when the record may be stored: 2 for an empty name, a kind other
    // than 0/1, a layout outside 0..29 or a bad window (index 0..63, kind
    // 0/1, stream 0/1/2/10, preset 0..255).
    static int CheckView(const CViewBean& view);
    // Writes the new id into view. 2033 when another view has the name.
    static int AddView(CStore& store, CViewBean& view);
    // 8 for an unknown id, 2033 for a name another view has.
    static int ModifyView(CStore& store, const CViewBean& view);
    static int DeleteView(CStore& store, qint64 viewId);
    // Whether the resource's channel (video channel) or sequence exists.
    static int ResourceExists(CStore& store, const CViewRes& res, bool& exists);

    // ---- custom layouts 22..29 ----
    // Checks one record and computes its window count by the window walk:
    // 0, or 2 for an id outside 22..29, rows or columns outside 1..8 (both 0
    // for a free slot, which has no cells), a cell count other than
    // rows x columns, a cell outside -1..63 or a join group that is no
    // filled rectangle.
    static int CheckCustomLayout(const CCustomLayout& layout, int& wndCount);
    // The eight records in number order.
    static int CustomLayouts(CStore& store, QList<CCustomLayout>& out);
    // 2 for a number outside 22..29, 8 for a free slot.
    static int CustomLayout(CStore& store, int layoutId, CCustomLayout& out);
    // Stores the records (each number at most once); all or nothing.
    static int SetCustomLayouts(CStore& store, const QList<CCustomLayout>& layouts);

    // ---- sequences ----
    static int Patrols(CStore& store, std::list<CPatrolBean>& out);
    static int Patrol(CStore& store, qint64 patrolId, CPatrolBean& out);
    // 2 for an empty name, a stay time outside 5..300, more than 256 steps or
    // a bad stream or preset; 2019 for a step whose channel is no video
    // channel; 2033 when another sequence has the name.
    static int AddPatrol(CStore& store, CPatrolBean& patrol);
    // Also 8 for an unknown id.
    static int ModifyPatrol(CStore& store, const CPatrolBean& patrol);
    static int DeletePatrol(CStore& store, qint64 patrolId);
    // 8 for an unknown id.
    static int EnablePatrol(CStore& store, qint64 patrolId, bool enable);
    // 8 for an unknown id, 2 for a number outside 0..65535.
    static int SetPatrolResId(CStore& store, qint64 patrolId, int resId);

    // ---- site file: "groups", "views", "customLayouts", "sequences" ----
    struct Site
    {
        std::vector<CGroupBean> groups;
        std::vector<CViewBean> views;
        std::vector<CCustomLayout> layouts;
        std::vector<CPatrolBean> patrols;
    };
    // Checks the four lists of the site document against its devices.
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
