#pragma once
// Live face recognition of the simulated installation: the subscriptions of
// the live pages and the generator that sends a face result every 2 to 5 s
// for each subscribed face channel with face capability.

#include "livegenerator.h"
#include "svc/recognition/beans_recognition.h"

#include <QtGlobal>

class CServiceManagerPrivate;

class CFaceLive : public CLiveGenerator
{
public:
    static CFaceLive& Instance();

    // With the service: the generator's thread; Stop also ends every
    // subscription.
    void Start();
    void Stop();

    // One result for a channel, raised on the calling thread (its
    // lifecycle lock held). forcedKind -1: the generator's own choice for
    // face n of the channel; 0..2 the record type the seam asks for, of
    // member (0: any). out receives the record as sent.
    int Raise(CServiceManagerPrivate& d, qint64 chnId, quint64 n, int forcedKind, qint64 memberId,
              CFaceRecordLogInfo* out);
    // The scene of a stored record.
    int ScenePicture(CServiceManagerPrivate& d, qint64 recordId, int imageType, CPicFile& pic);

    // Result records still held by undelivered notices.
    static int HeldRecords();

private:
    CFaceLive();
    ~CFaceLive() override;
    int IntervalOf(qint64 chn, quint64 n) const override;
    int RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n) override;
};
