#pragma once
// The network keyboard's cameras and walls in the store. Numbers are chosen
// here: each added entry gets the smallest number not in use. Every
// statement uses bound parameters; each change runs in one write
// transaction and is all or nothing.

#include "svc/netkb/beans_netkb.h"

#include <QString>
#include <list>
#include <vector>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CNetKBStore
{
public:
    // Every entry, ascending number.
    static int Cameras(CStore& store, std::list<CNetKBCameraInfo>& out);
    static int Walls(CStore& store, std::list<CNetKBTKWallInfo>& out);

    // Puts the channels on the keyboard: each one not on it yet gets the
    // smallest free number and stream 0; one on it keeps its entry (an id
    // given twice counts once). 2019 for an id that is no video channel, 14
    // when the numbers run out; then nothing is stored. added lists the
    // new entries.
    static int AddCameras(CStore& store, const std::list<qint64>& ids, std::list<CNetKBCameraInfo>& added);
    // The same for walls (1..254); 8 for an unknown wall.
    static int AddWalls(CStore& store, const std::list<qint64>& ids, std::list<CNetKBTKWallInfo>& added);

    // Number and stream of the entry of entry.lCameraId: 8 no such entry, 14
    // number out of range, 7 number carried by another entry, 2 a stream the
    // channel does not offer. old takes the entry as it was.
    static int ModifyCamera(CStore& store, const CNetKBCameraInfo& entry, CNetKBCameraInfo& old);
    // Number of the entry of entry.lWallId: 8, 14, 7 as above.
    static int ModifyWall(CStore& store, const CNetKBTKWallInfo& entry, CNetKBTKWallInfo& old);

    // Removes the entry with the number: 8 when none has it. gone takes it.
    static int RemoveCamera(CStore& store, int keyboardNo, CNetKBCameraInfo& gone);
    static int RemoveWall(CStore& store, int keyboardNo, CNetKBTKWallInfo& gone);

    // Whether the keyboard holds any camera, any wall.
    static bool HasCameras(CStore& store);
    static bool HasWalls(CStore& store);

    // The site file's "netKeyboard": {"cameras": [{"no", "device", "channel",
    // "stream"}], "walls": [{"no", "wall"}]}.
    struct Site
    {
        std::vector<CNetKBCameraInfo> cameras;
        std::vector<CNetKBTKWallInfo> walls;
    };
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
