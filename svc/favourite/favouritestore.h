#pragma once
// Favourite folders in the store: logical organisations of type 3 below the
// favourites root (the top-level organisation with the code
// "$$ORG_Favorite"), with the channels filed into them. Organisation groups
// of other types are added, renamed and deleted here as well. Every
// statement uses bound parameters; each change runs in one write
// transaction and is all or nothing.

#include "svc/device/beans_device.h"

#include <QSet>
#include <list>

class CStore;

class CFavouriteStore
{
public:
    enum
    {
        kMaxLevel = 10,         // the root is level 1
        kLastDefaultOrgId = 5,  // 1..5: the service's default organisations
        kMaxGroupLevel = 5,     // channel groups: a top-level group is level 1
        kMaxNameLength = 64,
        // Module numbers of the favourites panels, given as channel masks.
        kModuleLive = 1,
        kModulePlayback = 2,
        kModuleWall = 3,
        kModuleDownload = 4,
        kModulePlaybackPage = 6
    };

    // The channel ability mask a module number stands for: 3 (wall) the
    // live bit, 4 (download) and 6 (playback page) the playback bit; any
    // other mask is an ability mask already (1 live, 2 playback, ...).
    static unsigned ModuleAbility(unsigned mask);

    // The favourites root: 8 when the installation has none.
    static int Root(CStore& store, ORG_ID& rootId);

    // Adds org below org.lParentId and writes the new id into it. Type 3: the
    // parent must be the favourites root or a favourite folder (2
    // otherwise), at most kMaxLevel levels (14). Type 2 (channel groups,
    // logical): parent 0 or a channel group above level 5 (14), not one of
    // the default organisations 1..5 (2). Other types: parent 0 or an
    // organisation (8). Names: 1..kMaxNameLength characters after trimming
    // (2), not the name of a sibling of the same type (2033).
    static int Add(CStore& store, COrgBean& org);
    // Renames org.lOrgId (name rules as Add): 8 unknown.
    static int Rename(CStore& store, const COrgBean& org);
    // A logical organisation's record: 8 for an unknown or physical one.
    static int LogicBean(CStore& store, ORG_ID orgId, COrgBean& out);
    // Deletes the organisations with their filed channels: 8 unknown (or
    // listed twice), 2 for a default one (1..5), a built-in one (with a
    // code), one that holds devices or an organisation not in the list.
    // unfiled: any channel was filed there.
    static int Delete(CStore& store, const std::list<qint64>& ids, bool& unfiled);
    // Unfiles channels from an organisation: 8 unknown organisation;
    // channels not filed there are skipped. removed: any link went.
    static int Unfile(CStore& store, ORG_ID orgId, const QSet<qint64>& chnIds, bool& removed);
    // Unfiles a channel from every favourite folder: 8 when it was in none.
    static int UnfileFavourite(CStore& store, CHN_ID chnId);
};
