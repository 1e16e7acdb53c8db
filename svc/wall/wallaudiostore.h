#pragma once
// Audio outputs of wall decoders, and the wall sub-windows whose sound goes
// to them (the audio fields of the sub-window rows of CWallStore).
//
// A decoder reports its outputs either as channel ids ((no << 32) | device
// id) or as named ports (the port number is the id). A wall sees the
// outputs of its own decoder and of the decoders behind its bound screens
// that report in the same form as its own decoder. An output carries the
// sound of one sub-window at a time in the whole installation: giving it to
// one sub-window takes it from any other.

#include "svc/wall/beans_wall.h"

#include <QString>
#include <list>
#include <map>
#include <set>
#include <vector>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CWallAudioStore
{
public:
    struct Output
    {
        qint64 chnId = 0;       // the id clients name the output by
        DEV_ID devId = 0;
        qint64 no = 0;          // output number (the port id for ports)
        QString name;
    };

    // The id of output no of a decoder in the given form.
    static qint64 OutputId(bool ports, qint64 no, DEV_ID devId);

    // The wall's outputs in the form of its decoder (ports: named ports), its
    // own decoder's first, each decoder's in site order. 8 for an unknown wall.
    static int WallOutputs(CStore& store, WALL_ID wallId, bool& ports, std::vector<Output>& out);
    // Whether the decoder reports its audio outputs as named ports.
    static bool ReportsPorts(CStore& store, DEV_ID devId);

    // Sends the sub-window's sound to info.lChnId (an output of the wall,
    // volume 0..100, mute 0/1), taking the output from whichever other
    // sub-window had it. 8 for an unknown wall or window, 2 for a sub-window
    // beyond the window's layout or a bad info. changedWalls: the walls whose
    // sub-windows' outputs differ afterwards.
    static int SetSubWndAudio(CStore& store, WALL_ID wallId, int wndId, int subWnd, const CAudioOutInfo& info,
                              std::set<WALL_ID>& changedWalls);
    // Removes the sub-window's output. info.lChnId > 0 names the output to
    // remove: another output of the sub-window stays. A sub-window without
    // it answers 0 with nothing changed. 8 and 2 as above.
    static int DeleteSubWndAudio(CStore& store, WALL_ID wallId, int wndId, int subWnd, const CAudioOutInfo& info,
                                 std::set<WALL_ID>& changedWalls);
    // Every wall with at least one sub-window output (ascending id), its
    // outputs by window id, then sub-window index.
    static int AllAudioOuts(CStore& store, std::map<qint64, std::list<CVideoWallAudioOut>>& out);

    // ---- site file: "audioOutputs" and "audioPorts" of decoders in "devices" ----
    struct SiteOutput
    {
        qint64 no = 0;
        QString name;
    };
    struct SiteDecoder
    {
        qint64 id = 0;
        bool ports = false;
        std::vector<SiteOutput> outputs;
    };
    struct Site
    {
        std::vector<SiteDecoder> decoders;
    };
    // "audioOutputs": [{"no": n, "name": text}] (name optional: "Audio Out n"),
    // "audioPorts": true for named ports. Decoders only; numbers from 1 (to
    // 2^31 - 1, or 2^32 - 1 for ports), once per decoder; a port id once in
    // the site.
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
