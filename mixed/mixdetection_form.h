#pragma once
// The mixed-traffic detection page (page 24): a tab widget holding the
// mixed-traffic tabs this build has, each shown only to a user with its
// permission: "Realtime Monitoring" (30); "Detection Records" (31) joins
// the table of tabs in the constructor. Each tab's page is built when
// first selected or asked for. The page also carries the texts of the
// attribute codes (MixDetectionForm::AgeGroupText ...).

#include "mixed/mix_texts.h"
#include "recognition/page/recognition_tabpage.h"

class MixDetectionLiveForm;
class MixDetectionVideoStructForm;

class MixDetectionForm : public RecognitionTabPage, public MixDetectionTexts
{
    Q_OBJECT
public:
    enum
    {
        kLiveTab,
        kRecordTab,
    };

    explicit MixDetectionForm(QWidget* parent = nullptr);

    MixDetectionLiveForm* LiveForm();
    MixDetectionVideoStructForm* RecordForm();
};
