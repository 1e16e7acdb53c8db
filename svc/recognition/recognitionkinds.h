#pragma once
// What differs between the live recognition kinds: the event group and code
// of their results and the right a subscription asks. Results of every kind
// go out the same way: a notice whose lParam2 points to the record, which
// lives until the notice has been delivered.

#include "svc/core/eventroutes.h"
#include "svc/core/servicemanager_p.h"
#include "svc/recognition/beans_recognition.h"

#include <atomic>
#include <memory>

namespace RecognitionKinds {

struct Kind
{
    int kind;               // tagSmartSubscribeInfo
    tagEventGroup group;
    int code;
    int right;              // -1: none of its own
};

// 0 faces (group 20, code 96, permission 22), 1 vehicles (24, 99, 26),
// 2 mixed traffic (26, 104, 30); null for another kind.
const Kind* Of(int kind);

// A result of a camera for which the alarm configuration (a stored linkage
// or an enabled alarm plan's rule) links the alarm type is raised as an
// alarm of the camera, doing what they say (the latest alarms, the pop-up
// view, the sound); nothing otherwise.
void RaiseLinkedAlarm(CServiceManagerPrivate& d, int alarmType, qint64 chnId);

// Records of results still held by undelivered notices.
std::atomic<int>& HeldResults();

// Sends a result record of the kind; the record is copied once and freed
// after delivery.
template <class Record>
void Publish(CServiceManagerPrivate& d, const Kind& kind, const Record& record)
{
    ++HeldResults();
    std::shared_ptr<Record> held(new Record(record), [](Record* p) {
        delete p;
        --HeldResults();
    });
    const CEventBean event(kind.code, 0, reinterpret_cast<qint64>(held.get()), 0);
    d.bus.Publish(event, CEventRoutes::GroupsFor(kind.code, kind.group), held);
}

} // namespace RecognitionKinds
