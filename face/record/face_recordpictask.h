#pragma once
// The scene picture of one record, fetched on a worker thread for the
// record detail panels, with the custom attribute definitions when asked
// for. Fetch() calls done on the GUI thread with the picture's result code,
// the picture and the definitions, unless the receiver is gone by then.

#include "svc/face/beans_face.h"
#include "svc/recognition/beans_recognition.h"

#include <QObject>

#include <functional>
#include <list>

namespace FaceRecordPicTask {

using Done = std::function<void(int rc, const CPicFile& pic, const std::list<CCustomProperty>& properties)>;
void Fetch(QObject* receiver, qint64 lId, tagFaceImageType type, bool bProperties, Done done);

} // namespace FaceRecordPicTask
