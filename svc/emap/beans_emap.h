#pragma once
// Electronic maps: maps, hot zones and hot spots, their pictures and icons,
// and the geographic map settings.

#include "svc/core/beans_core.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <list>
#include <string>

// Event codes of group 9 (e-map).
enum {
    EVENT_EMAP_CHANGED = 57,            // lParam1 the map holding the element (0 top level), lParam2 0
    EVENT_EMAP_ALARM_CHANGED = 58,      // lParam1 the element whose alarms changed
    EVENT_EMAP_CONFIG_CHANGED = 62      // the e-map settings changed
};

// Kinds of map pictures and icons.
enum tagPicType {
    PIC_TYPE_MAP = 0,           // background picture of a map or hot zone
    PIC_TYPE_HOTZONE = 1,       // hot zone icon
    PIC_TYPE_PTZ_CAMERA = 2,    // PTZ camera icon
    PIC_TYPE_CAMERA = 3,        // fixed camera icon
    PIC_TYPE_DETECTOR = 4,      // alarm input icon
    PIC_TYPE_ACCESS = 5         // access control door icon
};

// Limits of the map tree.
enum {
    EMAP_MAX_LEVEL = 6,         // depth of the deepest map: seven layers
    EMAP_MAX_NAME = 64,         // characters of an element name
    EMAP_MAX_COLOR = 6          // colour indexes 0..6
};

// The geographic map settings.
struct CEmapConfigBean
{
    int nMapType = 0;           // 0 picture maps only, 1 a geographic map is enabled
    double dCenterLat = 0.0;
    double dCenterLon = 0.0;
    int nInitLevel = 0;         // zoom level the geographic map opens at
    int nPointLevel = 0;        // zoom level from which spots are shown
};

// One map element: a top-level map, a hot zone (bMap 1) or a hot spot (bMap 0).
struct CEmapPointBean
{
    qint64 lId = -1;            // -1 before it is stored
    qint64 lParentId = 0;       // the map holding it; 0 for a top-level map
    std::string strName;        // UTF-8, 1 to 64 characters
    int bMap = 0;               // 1 map or hot zone, 0 hot spot
    qint64 lLinkId = 0;         // picture of a map, channel of a hot spot
    double dPosX = 0.0;         // scene units on a picture map, degrees on the geographic map
    double dPosY = 0.0;
    qint64 nIconId = -1;        // icon picture, -1 none
    int nColor = 0;             // colour index 0..6
    int bCloud = 0;             // the channel is on a cloud device
};

// One shown map with its elements and its saved view position.
struct CEmapBean
{
    qint64 lId = 0;
    qint64 lParentId = 0;
    std::string strName;
    qint64 lPicId = 0;          // background picture
    int nPosX = 0;              // saved scroll values of the picture map view
    int nPosY = 0;
    int nZoom = 0;              // saved zoom value (300..450), 0 none saved
    int nLevel = 0;             // depth in the map tree, 0 top level
    std::list<CEmapPointBean> lstPoints;    // its hot zones and hot spots, ascending id
};

// A map picture or icon.
struct CEmapPic
{
    qint64 lId = -1;
    QString strName;
    QString strLitPicName;      // thumbnail file name in GetLitPicTempDir (map pictures)
    QString strPath;            // local image file
    int nType = PIC_TYPE_MAP;   // tagPicType
    bool bSystem = false;       // shipped with the system; cannot be deleted
};

Q_DECLARE_METATYPE(CEmapPointBean)
Q_DECLARE_METATYPE(CEmapBean)
Q_DECLARE_METATYPE(CEmapPic)
