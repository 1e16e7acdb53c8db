#pragma once
// The electronic maps in the store, with a copy in memory from which the
// reads are answered: elements (maps, hot zones, hot spots) with their saved
// views, pictures and icons (without their bytes), the settings record and
// the unacknowledged alarms of the placed channels. Writes go to the store
// first (bound statements, one write transaction each) and then to memory.
// Safe from any thread.

#include "svc/emap/beans_emap.h"

#include <QString>
#include <functional>
#include <list>
#include <mutex>
#include <utility>
#include <vector>

class CStore;

class CEmapStore
{
public:
    static CEmapStore& Instance();

    // Forgets the copy in memory (service start and stop).
    void Clear();

    int Config(CStore& store, CEmapConfigBean& out);
    // Tests only: replaces the settings record.
    int SetConfig(CStore& store, const CEmapConfigBean& config);

    // The elements whose parent is parentId, ascending id.
    int Children(CStore& store, qint64 parentId, std::list<CEmapPointBean>& out);
    int Element(CStore& store, qint64 id, CEmapPointBean& out);
    // A map or zone with its elements, saved view and depth; 8 for a spot.
    int Map(CStore& store, qint64 id, CEmapBean& out);
    // The channel's spot of lowest id; 8 when it has none.
    int SpotOfChannel(CStore& store, CHN_ID chnId, CEmapPointBean& out);
    // The checks of an add (isNew) or a change: 0 or the refusal.
    int Validate(CStore& store, const CEmapPointBean& point, bool isNew);
    // Stores a checked element; Add fills lId.
    int Add(CStore& store, CEmapPointBean& point);
    int Modify(CStore& store, const CEmapPointBean& point, qint64& oldParent);
    int SetView(CStore& store, qint64 mapId, int x, int y, int zoom);
    // Deletes an element (a map or zone with everything below it when
    // wantMap, else a spot): 8 unknown, 2 of the other kind. parent is
    // where it was.
    int Delete(CStore& store, qint64 id, bool wantMap, qint64& parent);
    // 1 for a map or zone and a spot whose channel exists, else 0.
    int LinkValid(CStore& store, const CEmapPointBean& point);

    int Pictures(CStore& store, std::list<CEmapPic>& out);
    // One picture with its local file (written from the store when missing).
    int Picture(CStore& store, qint64 id, CEmapPic& out);
    // A new picture or icon from an image file: 2 bad name or kind, 6
    // unreadable file, 2099 too large.
    int AddPicture(CStore& store, CEmapPic& pic);
    // Deletes a picture (4 for a system icon) and the maps and zones using
    // it; parents are where those maps were.
    int DeletePicture(CStore& store, qint64 id, std::vector<qint64>& parents);

    // The element's current alarms, newest first (by alarm time, then id);
    // with keepSource only those of the sources it keeps.
    void RelatedAlarms(CStore& store, qint64 id, std::list<qint64>& out,
                       const std::function<bool(qint64)>& keepSource = nullptr);
    // Clears them (for a map or zone also those of everything below it);
    // holder is the map holding the element.
    int ClearAlarms(CStore& store, qint64 id, qint64& holder);
    // A new alarm of a source, its acknowledgement: the spots whose alarms
    // changed as (holding map, spot). time: the alarm's, in seconds.
    void AlarmRaised(CStore& store, qint64 alarmId, qint64 sourceId, qint64 time,
                     std::vector<std::pair<qint64, qint64>>& changed);
    void AlarmsChecked(CStore& store, const std::list<qint64>& alarmIds,
                       std::vector<std::pair<qint64, qint64>>& changed);

    // Stores the user's default icon of a kind (0 none): 2 bad kind or an
    // icon of another kind, 8 unknown icon.
    int SetDefaultIcon(CStore& store, const std::string& server, const std::string& user, int kind, qint64 picId);
    // The user's default icon of a kind, 0 for none.
    int DefaultIcon(CStore& store, const std::string& server, const std::string& user, int kind, qint64& picId);

    // The file of a picture or icon in its folder ("<id>.jpg" or "<id>.png").
    static QString FileName(qint64 id, int kind);
    static QString FilePath(qint64 id, int kind);
    // The folder of a kind (made again when make is set).
    QString Folder(int kind, bool make);

private:
    CEmapStore();
    ~CEmapStore();
    CEmapStore(const CEmapStore&) = delete;
    CEmapStore& operator=(const CEmapStore&) = delete;
    struct Impl;
    Impl* m;
};
