#pragma once
// Wall configuration in the store: adding, editing and deleting walls with
// their screens, decoder and output capabilities, custom output timings,
// output-locating entries and the KVM groups of operator walls, and their
// part of the site file. Changes run in one write transaction each and
// change nothing on failure.

#include "svc/encode/beans_encode.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <list>
#include <vector>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CWallCfgStore
{
public:
    // ---- pure checks ----
    // The formats a decoder output offers when the store names none.
    static QList<int> DefaultFormats();
    // A channel's stored format list (comma text; null: the defaults).
    static std::list<int> OutputFormats(const QVariant& stored);
    // The limits of an output without limits of its own.
    static CChnOutCapInfo DefaultOutputCap(CHN_ID chnId);
    // 0, 2 for fewer than one row or column, 14 beyond the capability:
    // nMaxScreens (when not 0) limits rows, columns and their product,
    // otherwise nMaxRows and nMaxColumns limit rows and columns.
    static int CheckSize(const CRXCCapability& cap, int rows, int columns);
    // "WxH@R" (also "W*H/R", "W*H@R"): true with the three numbers, each > 0.
    static bool ParseCustomFormat(const std::string& text, int& width, int& height, int& rate);
    // 0 or 2: the format text, multiples of 4, rate 25/30/50/60, each
    // capability's limits (all of them must admit the mode; none given: no
    // limit), and with nAdvanced 1 the timing. Products in 64 bits.
    static int CheckCustomOutput(const CVideoWallCustomOutputInfo& info, const std::list<CChnOutCapInfo>& caps);
    // The timing the checks accept for a mode: fixed blanking; false (and a
    // zero record) for a size or rate <= 0 or beyond 16 bits.
    static bool DefaultTiming(const tagVideoModeInfo& mode, CVideoWallCustomOutputInfo& info);

    // ---- capabilities ----
    // 0: the installation's; a decoder device: the defaults of its kind under
    // its own limits. 8 for other ids.
    static int DecoderCapability(CStore& store, DEV_ID devId, CRXCCapability& out);
    // Every decoder output in device and channel order.
    static int OutputCaps(CStore& store, std::list<CChnOutCapInfo>& out);

    // ---- walls ----
    // See CServiceManager::VideoWallAddWall. devices: the decoders whose
    // outputs' binding changed.
    static int AddWall(CStore& store, CVideoWallInfo& wall, QSet<DEV_ID>& devices);
    static int CheckWallExists(CStore& store, const CVideoWallInfo& wall);
    // dropped: the windows deleted because they lie off the edited wall.
    static int EditWall(CStore& store, CVideoWallInfo& wall, std::list<int>& dropped, QSet<DEV_ID>& devices);
    static int DeleteWalls(CStore& store, std::list<CBatchTaskResult>& items, std::list<WALL_ID>& deleted,
                           QSet<DEV_ID>& devices);
    // Walls the device drives, of one type (-1 any).
    static int DeviceWallCount(CStore& store, DEV_ID devId, int wallType, int& count);
    // status 1 when a screen of another wall than wallId (wallId <= 0: of
    // any wall) shows the channel. 8 for an unknown channel.
    static int ChannelStatus(CStore& store, CHN_ID chnId, WALL_ID wallId, int& status);

    // ---- output locating ----
    // id 0 (the wall decoders) or a decoder device; 8 otherwise.
    static int OsdContent(CStore& store, qint64 id, tagOsdContent& out);
    static int SetOsdContent(CStore& store, qint64 id, const tagOsdContent& content);
    // 2 for a content no device takes (count out of range, a bad kind,
    // enable flag or text); the entries' texts go to pTexts when given.
    static int CheckOsdContent(const tagOsdContent& content, std::vector<QByteArray>* pTexts = nullptr);
    // The decoder listing output locating, one that switches it on first
    // (0 none).
    static int OsdDecoder(CStore& store, DEV_ID& devId);

    // ---- folders and KVM groups ----
    // A KVM group (type 8) takes operator walls, another organisation
    // channels. filedWalls: walls whose group changed; filedChannels: true
    // when a channel was added.
    static int FileIntoOrg(CStore& store, ORG_ID orgId, const QSet<qint64>& ids, std::list<WALL_ID>& filedWalls,
                           bool& filedChannels);
    static int KvmWalls(CStore& store, ORG_ID orgId, std::list<CVideoWallInfo>& out);
    static int KvmGroupOf(CStore& store, WALL_ID wallId, ORG_ID& orgId);

    // ---- site file ----
    // "wallCap" of a decoder: {"maxWall", "maxRows", "maxColumns",
    // "maxScreens", "defaultFormat", "formats", "customFormat", "splice"
    // (its decoder walls join screens)}; "formats"
    // and "outCap" ({"minWidth", "minHeight", "maxWidth", "maxHeight",
    // "maxPixels", "maxBandwidth"}) of its output channels; "group" (a KVM
    // organisation) of an operator wall.
    struct SiteUnit
    {
        qint64 id = 0;
        QVariant maxWall, maxRows, maxColumns, maxScreens, defaultFmt, customFmt, splice;
        QVariant formats;       // comma text or null
    };
    struct SiteOutput
    {
        qint64 device = 0;
        qint64 no = 0;
        QVariant formats;       // comma text or null
        bool hasCap = false;
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0, maxPixels = 0, maxBandwidth = 0;
    };
    struct SiteGroup
    {
        qint64 wall = 0;
        qint64 org = 0;
    };
    struct Site
    {
        std::vector<SiteUnit> units;
        std::vector<SiteOutput> outputs;
        std::vector<SiteGroup> groups;
    };
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    // Runs after walls, devices, channels and organisations are inserted.
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
