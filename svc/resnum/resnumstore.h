#pragma once
// Resource numbers of channel streams and of walls in the store. Channel
// numbers are chosen here: an added entry gets the smallest number not in
// use. Every statement uses bound parameters; changes run in one write
// transaction each and are all or nothing.

#include "svc/resnum/beans_resnum.h"

#include <list>

class CStore;

class CResNumStore
{
public:
    // Every numbered channel stream, ascending number; nIndex is the key.
    static int Channels(CStore& store, std::list<CChnlOrderInfo>& out);
    // Numbers the entries' channel streams (nChnId, nStream) and writes key
    // and number back. A stream that carries a number already keeps it
    // (added says whether anything new was stored). 2 for a stream other
    // than 0..2, 2019 for an id that is no video channel or local input.
    static int AddChannels(CStore& store, std::list<CChnlOrderInfo>& entries, bool& added);
    // Sets number and stream of the entry nIndex: 8 unknown key, 2 number 0
    // or a stream other than 0..2, 7 when another entry carries the number
    // or another entry of the channel has the stream.
    static int ModifyChannel(CStore& store, const CChnlOrderInfo& entry);
    // Removes the entries by key: 8 when a key names no entry (nothing removed).
    static int DeleteChannels(CStore& store, const std::list<CChnlOrderInfo>& entries);

    // A wall's number: 0 none, else 1..65535 and unique among walls (7).
    // 8 unknown wall, 2 out of range.
    static int SetWallNumber(CStore& store, WALL_ID wallId, int resId);
};
