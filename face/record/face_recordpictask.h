#pragma once
// The scene picture of one record, fetched on a worker thread for the
// record detail panels. Fetch() calls done on the GUI thread with the
// result code and the picture unless the receiver is gone by then.

#include "svc/beans.h"

#include <QObject>

#include <functional>

namespace FaceRecordPicTask {

using Done = std::function<void(int rc, const CPicFile& pic)>;
void Fetch(QObject* receiver, qint64 lId, tagFaceImageType type, Done done);

} // namespace FaceRecordPicTask
