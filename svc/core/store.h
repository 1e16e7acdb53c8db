#pragma once
// The library's SQLite store (<data>/wallclient.db) through Qt SQL.
//
// Every thread gets its own connection, opened on first use and removed when
// the thread ends or the store is closed. Queries answer result codes
// (resultcode.h) and leave their outputs empty on failure.

#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QString>
#include <list>
#include <map>
#include <memory>

class QSqlDatabase;
struct CTreeSnapshot;

class CStore
{
public:
    explicit CStore(const QString& databaseFile);
    ~CStore();

    CStore(const CStore&) = delete;
    CStore& operator=(const CStore&) = delete;

    // Opens (creating) the file, switches to WAL and brings the schema up to
    // date. 0, 1000 (cannot open) or 1001 (migration failed); logs the cause.
    int Open();
    void Close();
    bool IsOpen() const;
    QString FilePath() const;

    // This thread's connection; invalid when the store is closed.
    QSqlDatabase Connection();
    // Commits of the store's connections so far, counted after each one
    // has taken place (any store of the process).
    static quint64 Commits();
    // Checkpoints of the stores' logs made beside the commits so far (any
    // store of the process).
    static quint64 Checkpoints();

    int SchemaVersion();

    bool ReadSetting(const QString& key, QString& value);
    bool WriteSetting(const QString& key, const QString& value);
    // True when the key is gone afterwards (also when it was never there).
    bool RemoveSetting(const QString& key);

    // Organisations. Types empty = any type.
    int OrgChildren(ORG_ID parentId, const QList<int>& types, bool logical, std::list<COrgBean>& out);
    // The version of the organisation tree (counted up by every change of
    // organisations, devices, channels and filed channels).
    int TreeVersion(qint64& version);
    // Organisations, devices and channels at one version, in one read.
    int LoadTreeSnapshot(CTreeSnapshot& out);
    // The children shown in the organisation tree: ordinary and domain
    // organisations, then logical ones of any type.
    int OrgTreeChildren(ORG_ID parentId, std::list<COrgBean>& out);
    int OrgBean(ORG_ID orgId, COrgBean& out);
    int LogicalRootIds(std::list<qint64>& out);
    int OrgChannels(ORG_ID orgId, int chnType, quint32 mask, std::list<CChannelBean>& out);
    // Whether the organisation is a logical one; 8 when it does not exist.
    int OrgIsLogical(ORG_ID orgId, bool& logical);

    // Devices.
    int DevicesOfOrg(ORG_ID orgId, std::list<CDeviceBean>& out);
    int Device(DEV_ID devId, CDeviceBean& out);
    int DeviceIdsOfClass(int devClass, std::list<qint64>& out);
    int DeviceStatuses(std::map<DEV_ID, int>& out);
    // Sets a device's online state; changed tells whether it differed.
    int SetDeviceStatus(DEV_ID devId, int status, bool& changed);

    // Channels. mask 0 = any; else channels with (ability & mask) != 0.
    int Channels(DEV_ID devId, int chnType, quint32 mask, std::list<CChannelBean>& out);
    // The channels of several devices, by device id; devices without such
    // channels get no entry, unknown ids are skipped.
    int ChannelsOfDevices(const QList<DEV_ID>& devIds, int chnType, quint32 mask,
                          std::map<DEV_ID, std::list<CChannelBean>>& out);
    int Channel(CHN_ID chnId, CChannelBean& out);

    // PTZ presets of a channel in display order. 8 for an unknown channel,
    // 4 for a channel without PTZ.
    int PtzPresets(CHN_ID chnId, std::list<CResourceBean>& out);

    // Capability of the walls' decoders: wallId 0 asks for the installation
    // as a whole, any other id for that wall (8 when there is none).
    int WallCapability(WALL_ID wallId, CRXCCapability& out);
    // Whether the walls' decoders take the automatic stream (a site setting).
    int SetWallAutoStream(bool supported);
    // Whether the decoder of one wall decodes channels (a wall without it
    // is no target for the play-to-wall pickers); all do until set.
    int SetWallDecoding(WALL_ID wallId, bool supported);

    // The connections of one store (internal, shared with the threads).
    struct Registry;

private:
    QString m_file;
    unsigned m_generation = 0;
    std::shared_ptr<Registry> m_registry;
};
