#pragma once
// One tile of the newest-snapshot strip: the face at 200 x 200 with its time
// below; the hover button hands the snapshot on instead of opening a dialog.
// A record without a face picture gets the face cut from its scene on a
// worker; until then the button refuses.

#include "svc/recognition/beans_recognition.h"

#include <QImage>
#include <QWidget>

class CustomLabel;
class FaceSceneTask;
class QLabel;

class FaceSnapInfoWdt : public QWidget
{
    Q_OBJECT
public:
    explicit FaceSnapInfoWdt(QWidget* parent = nullptr);
    ~FaceSnapInfoWdt() override;

    void SetRecord(const CFaceRecordLogInfo& record);

    CustomLabel* SnapLabel() const { return snapLabel; }
    QLabel* TimeLabel() const { return timeLabel; }
    // Whether the face is still being decoded or cut out (it shows when done).
    bool IsDecoding() const { return m_bDecoding; }
    FaceSceneTask* Task() const { return m_pTask; }

signals:
    void sigBtnAddFaceToLibClick(CPicFile& picFile);

private:
    void AbandonTask();
    void ShowFace(const QImage& face);

    CustomLabel* snapLabel = nullptr;
    QLabel* timeLabel = nullptr;
    quint64 m_nSeq = 0;
    bool m_bDecoding = false;
    FaceSceneTask* m_pTask = nullptr;
};
