#pragma once
// Virtual LEDs of the walls, in the store.
//
// A wall's LEDs are listed in id order. Each change runs in one write
// transaction and changes nothing on failure. The limits of the wall's
// decoder (CRXCCapability) hold for every stored state: text LEDs at most
// nMaxLed, scrolling ones at most nMaxScrollLed, clock LEDs at most
// nMaxTimeLed; a change beyond them answers 14.

#include "svc/wall/beans_wall.h"

#include <list>

class CStore;

class CWallLedStore
{
public:
    // 8 for an unknown wall.
    static int List(CStore& store, WALL_ID wallId, std::list<CVideoWallLEDBean>& out);
    // Stores a new LED (its id must be -1, else 2; a type other than 0 and 1
    // gives 2) and gives it its id.
    static int Add(CStore& store, WALL_ID wallId, const CRXCCapability& cap, CVideoWallLEDBean& led);
    // Replaces the stored LED with led's id (8 when the wall has none); the
    // enabled flag stays the stored one.
    static int Edit(CStore& store, WALL_ID wallId, const CRXCCapability& cap, const CVideoWallLEDBean& led);
    // Deletes the LEDs the items name, all or nothing (8 when one is not the
    // wall's); each item's result becomes 0. deleted: their ids.
    static int Delete(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items, std::list<qint64>& deleted);
    // 8 for an LED the wall does not have.
    static int SetEnable(CStore& store, WALL_ID wallId, qint64 ledId, int enable);

    // Whether a wall may hold these LEDs (the limits above).
    static bool WithinLimits(const std::list<CVideoWallLEDBean>& leds, const CRXCCapability& cap);
};
