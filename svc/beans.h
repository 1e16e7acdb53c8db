#pragma once
// Records exchanged with the service library. Plain value types: ids are
// 64-bit, times are 64-bit seconds since 1970 UTC, text fields are UTF-8.
// Each domain's records live beside its code: svc/<domain>/beans_<domain>.h.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "svc/core/beans_core.h"
#include "svc/device/beans_device.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/video/beans_video.h"
#include "svc/wall/beans_wall.h"
#include "svc/encode/beans_encode.h"
#include "svc/session/beans_session.h"
#include "svc/settings/beans_settings.h"
#include "svc/cloud/beans_cloud.h"
#include "svc/ptz/beans_ptz.h"
#include "svc/view/beans_view.h"
#include "svc/resnum/beans_resnum.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/download/beans_download.h"
#include "svc/oplog/beans_oplog.h"
#include "svc/recplan/beans_recplan.h"
#include "svc/behaviour/beans_behaviour.h"
#include "svc/audio/beans_audio.h"
#include "svc/netkb/beans_netkb.h"
#include "svc/emap/beans_emap.h"
#include "svc/face/beans_face.h"
#include "svc/counting/beans_counting.h"
#include "svc/access/beans_access.h"
#include "svc/mail/beans_mail.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/mixed/beans_mixed.h"
