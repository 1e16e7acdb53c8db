#pragma once
// The comparison area's picture pair: the face beside the member's library
// photo with the similarity over the foot (match), or beside the scene
// (no-match, with the add-to-library hover strip on the face).

#include "svc/recognition/beans_recognition.h"

#include <QImage>
#include <QWidget>

class CustomLabel;
class FaceSceneTask;
class QLabel;

class FacePicShow : public QWidget
{
    Q_OBJECT
public:
    explicit FacePicShow(QWidget* parent = nullptr);
    ~FacePicShow() override;

    // Shows the record. The scene of a no-match record that has none is
    // fetched on a worker thread; when it arrives it shows (if the record
    // is still the one shown) and sig_scene_fetched hands it to the owner.
    void SetRecord(CFaceRecordLogInfo& record);
    // Whether a scene fetch is under way.
    bool IsFetching() const { return m_pTask != nullptr; }
    FaceSceneTask* Task() const { return m_pTask; }
    // Whether the shown record's pictures are still being decoded.
    bool IsDecoding() const { return m_bDecoding; }
    void GetRecord(CFaceRecordLogInfo& record) const { record = m_record; }
    void Clear();

    CustomLabel* SnapLabel() const { return labelSnapPic; }
    QLabel* StandardLabel() const { return labelStandarPic; }
    QLabel* SimilarLabel() const { return m_pSimilarLabel; }

signals:
    void sig_scene_fetched(qint64 lRecordId, const CPicFile& scene);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PlaceSimilarLabel();
    void ShowPictures();
    void FetchScene();
    void OnSceneFetched();
    void ShowDecoded(const CFaceRecordLogInfo& record, bool bLib, quint64 nSeq, const QImage& face,
                     const QImage& standard, const CPicFile* pFacePic);

    CustomLabel* labelSnapPic = nullptr;
    QLabel* labelStandarPic = nullptr;
    QLabel* m_pSimilarLabel = nullptr;
    CFaceRecordLogInfo m_record;
    FaceSceneTask* m_pTask = nullptr;
    quint64 m_nShowSeq = 0;
    bool m_bDecoding = false;
};
