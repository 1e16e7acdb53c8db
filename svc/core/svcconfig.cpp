/*
 * Keeps the process-wide paths and the clock in one static Data block behind one mutex. Setters
 * and getters lock it for a single access, and getters return copies, so no caller holds a
 * reference into the shared state.
 */
#include "svcconfig.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

struct CSvcConfig::Data
{
    mutable QMutex mutex;
    QString argDataDir;
    QString argSiteFile;
    QString moduleOverride;
    QString dataOverride;
    QString siteOverride;
    std::function<N_TIME_T()> clock;
};

CSvcConfig& CSvcConfig::Instance()
{
    static CSvcConfig instance;
    return instance;
}

// Created on first use, which makes it usable from static initialisers. It hands out the block
// unlocked: callers take the mutex before touching a field.
CSvcConfig::Data& CSvcConfig::data() const
{
    static Data d;
    return d;
}

// Both values change under one lock, but the getters lock separately, so a reader may see the old
// folder and the new site file.
void CSvcConfig::SetArguments(const QString& dataDir, const QString& siteFile)
{
    QMutexLocker lock(&data().mutex);
    data().argDataDir = dataDir;
    data().argSiteFile = siteFile;
}

QString CSvcConfig::ArgDataDir() const
{
    QMutexLocker lock(&data().mutex);
    return data().argDataDir;
}

QString CSvcConfig::ArgSiteFile() const
{
    QMutexLocker lock(&data().mutex);
    return data().argSiteFile;
}

void CSvcConfig::SetModuleOverride(const QString& path)
{
    QMutexLocker lock(&data().mutex);
    data().moduleOverride = path;
}

QString CSvcConfig::ModuleOverride() const
{
    QMutexLocker lock(&data().mutex);
    return data().moduleOverride;
}

void CSvcConfig::SetDataOverride(const QString& path)
{
    QMutexLocker lock(&data().mutex);
    data().dataOverride = path;
}

QString CSvcConfig::DataOverride() const
{
    QMutexLocker lock(&data().mutex);
    return data().dataOverride;
}

void CSvcConfig::SetSiteOverride(const QString& path)
{
    QMutexLocker lock(&data().mutex);
    data().siteOverride = path;
}

QString CSvcConfig::SiteOverride() const
{
    QMutexLocker lock(&data().mutex);
    return data().siteOverride;
}

void CSvcConfig::SetClock(std::function<N_TIME_T()> clock)
{
    QMutexLocker lock(&data().mutex);
    data().clock = std::move(clock);
}

N_TIME_T CSvcConfig::Now() const
{
    // The clock is copied and then called without the lock, since it may itself use this class and
    // the mutex is not recursive.
    std::function<N_TIME_T()> clock;
    {
        QMutexLocker lock(&data().mutex);
        clock = data().clock;
    }
    if (clock)
        return clock();
    return QDateTime::currentSecsSinceEpoch();
}
