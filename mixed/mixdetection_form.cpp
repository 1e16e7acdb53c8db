#include "mixed/mixdetection_form.h"

#include "mixed/live/mixdetection_liveform.h"
#include "mixed/record/mixdetection_videostructform.h"

#include <QTabWidget>
#include <QVBoxLayout>

MixDetectionForm::MixDetectionForm(QWidget* parent) : RecognitionTabPage(parent)
{
    setObjectName(QStringLiteral("MixDetectionForm"));
    resize(400, 300);
    PageLayout()->setSpacing(0);
    PageLayout()->setContentsMargins(0, 0, 0, 0);
    TabWidget()->setMinimumSize(0, 0);

    SetTabs({
        // The live tab goes full screen by itself; the page passes it on.
        LiveTabOf<MixDetectionLiveForm>(SvcOps::kMixLive, QT_TR_NOOP("Realtime Monitoring")),
        // Without the permission nothing found stays on show, the dialog
        // included; the records tab keeps its results when the page closes.
        TabOf<MixDetectionVideoStructForm>(SvcOps::kMixRecord, QT_TR_NOOP("Detection Records"), true),
    });
}

MixDetectionLiveForm* MixDetectionForm::LiveForm()
{
    return PageAs<MixDetectionLiveForm>(kLiveTab);
}

MixDetectionVideoStructForm* MixDetectionForm::RecordForm()
{
    return PageAs<MixDetectionVideoStructForm>(kRecordTab);
}
