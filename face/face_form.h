#pragma once
// The face recognition page (page 17): a tab widget holding the face tabs
// this build has, each shown only to a user with its permission. Today
// that is "Face Library Management" (20), "Monitoring Task" (21),
// "Realtime Monitoring" (22), "Alarm Records" (23) and "Pass-Thru
// Records" (24). Each tab's page is built when first selected or asked for.

#include "recognition/page/recognition_tabpage.h"

class FaceConfigForm;
class FaceLibForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;

class FaceForm : public RecognitionTabPage
{
    Q_OBJECT
public:
    explicit FaceForm(QWidget* parent = nullptr);

    FaceLibForm* LibForm();
    FaceConfigForm* ConfigForm();
    FaceLiveForm* LiveForm();
    FaceRecordForm* RecordForm();
    FaceRecordPassing* RecordPassing();
};
