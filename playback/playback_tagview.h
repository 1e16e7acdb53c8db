#pragma once
// The list of recording tags in the Tags section of the playback right
// panel: channel rows with their tag rows beneath. A tag plays from its row's
// play button or a double click; a keyword narrows the rows; the current row
// is the tag that the panel renames or deletes. The page hands it either one
// channel's tags of the day shown (type 0) or a tag search result (type 100)
// and reports renames and deletions the service carried out.

#include "svc/video/beans_video.h"

#include <QDate>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class QFrame;
class TreeModel;
class TreeViewEx;

class PlaybackTagView : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackTagView(QWidget* parent = nullptr);
    ~PlaybackTagView() override;

    void SetPlaybackType(int nType);
    void SetDayTags(CHN_ID lChnId, QDate oDate, RECORDTAG_LIST& lstTags, int nSrc);
    void SetTagMap(std::map<CHN_ID, RECORDTAG_LIST>& mapTags);
    std::map<CHN_ID, RECORDTAG_LIST> GetTagMap() const { return m_mapTags; }
    void ClearTags();
    bool GetSelectedTag(CPlaybackTagInfo& oTag) const;
    void ApplyTagChange(CPlaybackTagInfo& oTag, bool bDelete);
    void SetPendingSelection(const CPlaybackTagInfo& oTag);
    void ResetCurrentTag();

    // The value of a tag's row ("channel$tag id$local time") and the tag a
    // row value and text give back.
    static QString RowValue(const CPlaybackTagInfo& oTag);
    static CPlaybackTagInfo TagOf(const QString& strValue, const QString& strText);

    const CPlaybackTagInfo& CurrentTag() const { return m_oCurTag; }
    TreeViewEx* GetTree() const { return m_pTree; }
    TreeModel* GetModel() const { return m_pModel; }

signals:
    void playRecTag(N_TIME_T tTagTime);
    void play_RecTag(CPlaybackTagInfo* pTag);
    void clear_search();

public slots:
    void OnFilter(QString strKeyword);
    void on_pushTreeItemButton(long nBtnId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);

private:
    void ReloadTree(bool bNewList);
    void PlayRow(const QModelIndex& index);
    bool IsTagRow(const QModelIndex& index) const;

    QFrame* m_pFrame = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    std::map<CHN_ID, RECORDTAG_LIST> m_mapTags;
    CPlaybackTagInfo m_oCurTag;
    int m_nPlaybackType = 0;
    QString m_strKeyword;
    QString m_strPendingValue;
    int m_nSrc = 0;
};
