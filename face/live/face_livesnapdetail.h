#pragma once
// The snapshot dialog of the live face page (no-match alarms and strip
// tiles): the scene with the face framed (enlargeable), the face with the
// add-to-library strip, camera and time. Previous and Next ask the page to
// refill the open dialog; the third argument says where the record came
// from (the strip or a table). The scene is fetched and the pictures are
// made on a worker thread; placeholders show meanwhile, and the add button
// refuses until the face picture exists.

#include "recognition/live/recognition_livedetail.h"
#include "svc/recognition/beans_recognition.h"

#include <memory>

class CustomLabel;
class FaceSceneTask;
class PictureEnlarge;
class QLineEdit;

class FaceLiveSnapDetail : public RecognitionLiveDetail
{
    Q_OBJECT
public:
    explicit FaceLiveSnapDetail(QWidget* parent = nullptr);
    ~FaceLiveSnapDetail() override;

    // bFromStrip: the record is a strip tile's, so stepping moves the strip;
    // a table's record steps its table only.
    void SetSnapInfo(const CFaceRecordLogInfo& record, bool bFromStrip = false);
    // Whether the pictures are still being fetched or made.
    bool IsFetching() const { return m_pTask != nullptr; }
    FaceSceneTask* Task() const { return m_pTask; }

    bool IsSnapped() const { return m_bIsSnapped; }
    PictureEnlarge* Picture() const { return widget; }
    CustomLabel* FaceLabel() const { return label_littlePic; }
    QLineEdit* CameraField() const { return label_SnapCameraData; }
    QLineEdit* TimeField() const { return label_SnapTimeData; }

signals:
    // A scene fetched from the service, for the owner to keep.
    void sig_scene_fetched(qint64 lRecordId, const CPicFile& scene);

protected:
    bool FromStrip() const override { return m_bIsSnapped; }

private:
    struct Prepared;
    void AbandonTask();
    void OnPrepared();

    PictureEnlarge* widget = nullptr;
    CustomLabel* label_littlePic = nullptr;
    QLineEdit* label_SnapCameraData = nullptr;
    QLineEdit* label_SnapTimeData = nullptr;

    bool m_bIsSnapped = false;
    FaceSceneTask* m_pTask = nullptr;
    std::shared_ptr<Prepared> m_pPrepared;
};
