#pragma once
// A service on the demo site for the PTZ tests, its PTZ call log emptied,
// and the channels they use.

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/svc/ptz/ptz_route.h"

#include "svc/core/beans_core.h"
#include "svc/core/core_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"

#include <QStringList>
#include <QTemporaryDir>

namespace ptz_fixture {

using ptz_test::MakeRoute;

const CHN_ID kPtz = MakeChnId(1, 201);          // PTZ camera, presets 1, 2, 10
const CHN_ID kNoPtz = MakeChnId(2, 101);        // camera without PTZ

// Values of the logged calls of one operation, in order.
inline QList<int> CallsOf(const QString& op)
{
    QList<int> out;
    for (const svc_test::PtzCall& c : svc_test::PtzCalls()) {
        if (c.op == op)
            out << c.nValue;
    }
    return out;
}

inline QStringList OpsCalled()
{
    QStringList out;
    for (const svc_test::PtzCall& c : svc_test::PtzCalls())
        out << c.op;
    return out;
}

} // namespace ptz_fixture
