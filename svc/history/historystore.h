#pragma once
// The live view history of each user in the store: the channels a user
// played last, newest first, each channel once. Channels are kept by id only
// (a deleted channel stays until the client removes it). Every statement
// uses bound parameters; each change runs in one write transaction.

#include "svc/core/beans_core.h"

#include <QSet>
#include <QString>
#include <list>

class CStore;

class CHistoryStore
{
public:
    enum
    {
        kMaxItems = 100     // per user; the oldest go beyond it
    };

    // The user's channel ids, newest first.
    static int List(CStore& store, const QString& user, std::list<qint64>& out);
    // Puts the channels at the top in list order (the first becomes the
    // newest); a channel there already moves. Ids of 0 or less are skipped;
    // 2 when none is left.
    static int Add(CStore& store, const QString& user, const std::list<qint64>& ids);
    // Removes the ids from the user's history (unknown ids are skipped).
    static int Remove(CStore& store, const QString& user, const QSet<qint64>& ids);
    static int RemoveAll(CStore& store, const QString& user);
};
