#pragma once
// Live face recognition of the simulated installation: the subscriptions of
// the live pages and the generator that sends a face result every 2 to 5 s
// for each subscribed face channel with face capability.

#include "smartsubscriptions.h"
#include "svc/beans.h"

#include <QtGlobal>

class CServiceManagerPrivate;

class CFaceLive
{
public:
    static CFaceLive& Instance();

    // With the service: the generator's thread; Stop also ends every
    // subscription.
    void Start();
    void Stop();

    CSmartSubscriptions& Subscriptions();
    // The subscriptions of a kind changed: the generator follows.
    void SubscriptionsChanged();

    // One result for a channel, raised on the calling thread (its
    // lifecycle lock held). forcedKind -1: the generator's own choice for
    // face n of the channel; 0..2 the record type the seam asks for, of
    // member (0: any). out receives the record as sent.
    int Raise(CServiceManagerPrivate& d, qint64 chnId, quint64 n, int forcedKind, qint64 memberId,
              CFaceRecordLogInfo* out);
    // The scene of a stored record.
    int ScenePicture(CServiceManagerPrivate& d, qint64 recordId, int imageType, CPicFile& pic);

    // Manual clock for tests: nothing from the thread; Advance runs what ms
    // would bring on the caller's thread and answers the results raised.
    void SetManual(bool manual);
    int Advance(int ms);

    // Result records still held by undelivered notices.
    static int HeldRecords();

private:
    CFaceLive();
    ~CFaceLive();
    struct Impl;
    Impl* m;
};
