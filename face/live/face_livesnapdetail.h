#pragma once
// The snapshot dialog of the live face page (no-match alarms and strip
// tiles): the scene with the face framed (enlargeable), the face with the
// add-to-library strip, camera and time. Previous and Next ask the page to
// refill the open dialog; the third argument says where the record came
// from (the strip or a table). The scene is fetched and the pictures are
// made on a worker thread; placeholders show meanwhile, and the add button
// refuses until the face picture exists.

#include "framework/dialogex.h"
#include "svc/recognition/beans_recognition.h"

#include <memory>

class CustomLabel;
class FaceSceneTask;
class PictureEnlarge;
class QLineEdit;
class QPushButton;

class FaceLiveSnapDetail : public DialogEx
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

    COMMON_ID AlarmId() const { return m_lAlarmId; }
    qint32 EventType() const { return m_lEventType; }
    bool IsSnapped() const { return m_bIsSnapped; }
    PictureEnlarge* Picture() const { return widget; }
    CustomLabel* FaceLabel() const { return label_littlePic; }
    QLineEdit* CameraField() const { return label_SnapCameraData; }
    QLineEdit* TimeField() const { return label_SnapTimeData; }
    QPushButton* PreButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }

signals:
    // A scene fetched from the service, for the owner to keep.
    void sig_scene_fetched(qint64 lRecordId, const CPicFile& scene);
    void show_pre(COMMON_ID lAlarmId, qint32 lEventType, bool bSnapped);
    void show_next(COMMON_ID lAlarmId, qint32 lEventType, bool bSnapped);

public slots:
    void on_btnCancel_clicked();
    void on_btnPre_clicked();
    void on_btnNext_clicked();

private:
    struct Prepared;
    void AbandonTask();
    void OnPrepared();

    PictureEnlarge* widget = nullptr;
    CustomLabel* label_littlePic = nullptr;
    QLineEdit* label_SnapCameraData = nullptr;
    QLineEdit* label_SnapTimeData = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;

    COMMON_ID m_lAlarmId = -1;
    qint32 m_lEventType = -1;
    bool m_bIsSnapped = false;
    FaceSceneTask* m_pTask = nullptr;
    std::shared_ptr<Prepared> m_pPrepared;
};
