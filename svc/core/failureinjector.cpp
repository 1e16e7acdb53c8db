#include "failureinjector.h"

#include <QAtomicInt>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Failure
{
    int code = 0;
    int times = -1;
};

struct Failures
{
    QMutex mutex;
    QHash<QByteArray, Failure> byName;
    QAtomicInt count;   // quick check without the lock
};

Failures& failures()
{
    static Failures f;
    return f;
}

} // namespace

void CFailureInjector::Set(const char* operation, int code, int times)
{
    if (!operation || code == 0 || times == 0)
        return;
    Failures& f = failures();
    QMutexLocker lock(&f.mutex);
    f.byName.insert(QByteArray(operation), Failure{code, times});
    f.count.storeRelease(f.byName.size());
}

void CFailureInjector::Clear()
{
    Failures& f = failures();
    QMutexLocker lock(&f.mutex);
    f.byName.clear();
    f.count.storeRelease(0);
}

int CFailureInjector::Take(const char* operation)
{
    Failures& f = failures();
    if (f.count.loadAcquire() == 0)
        return 0;
    QMutexLocker lock(&f.mutex);
    auto it = f.byName.find(QByteArray(operation));
    if (it == f.byName.end())
        return 0;
    const int code = it->code;
    if (it->times > 0 && --it->times == 0)
        f.byName.erase(it);
    f.count.storeRelease(f.byName.size());
    return code;
}
