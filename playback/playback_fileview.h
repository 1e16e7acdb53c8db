#pragma once
// The "Recordings" list of the playback page's right panel: the recordings of
// the last search as a two-level tree, one row per channel and under it one
// row per segment with a play button. The row of the recording that plays
// carries a playing mark that follows the play position. The list keeps its
// own copy of the result.

#include "svc/video/beans_video.h"
#include "video/video_types.h"

#include <QDate>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

#include <map>

class TreeModel;
class TreeViewEx;

class PlaybackFileView : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackFileView(QWidget* parent = nullptr);
    ~PlaybackFileView() override;

    void SetDayRecords(CHN_ID lChnId, QDate oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords);
    void SetRecords(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapRecords);
    void GetRecords(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pOut) const;
    void Clear();
    void SetPlaySrc(int nSrc);
    void SetPlayTime(N_TIME_T tPlayTime);

    // The segments of the map cut to the local day: a segment survives when
    // it ends after the day's first second and starts before its last; its
    // ends are pulled into the day. Every source keeps its (maybe empty) list.
    static QMap<RECORD_SRC_E, RECORD_LIST> ClipToDay(QDate oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapIn);

    TreeViewEx* GetTree() const { return m_pTree; }
    TreeModel* GetModel() const { return m_pModel; }
    // The marked span (-1, -1 when none).
    N_TIME_T MarkStart() const { return m_tMarkStart; }
    N_TIME_T MarkEnd() const { return m_tMarkEnd; }

signals:
    void sigPlayRecordByFile(CRecordBean* pRecord);

public slots:
    void on_pushTreeItemButton(long nButton, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);

private:
    void Refresh();
    CRecordBean* RecordOf(const QModelIndex& index) const;
    void PlayFile(CRecordBean* pRecord);

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    N_TIME_T m_tPlayTime = -1;
    int m_nPlaySrc = RECORD_SRC_NONE;
    // Kept in standard containers: rows hold the addresses of the records.
    std::map<CHN_ID, std::map<RECORD_SRC_E, RECORD_LIST>> m_mapRecords;
    N_TIME_T m_tMarkStart = -1;
    N_TIME_T m_tMarkEnd = -1;
    CRecordBean m_oFilePlayed;
};
