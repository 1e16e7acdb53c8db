#pragma once
// The right-hand column of the playback page: four sections, each a header
// button above its content: "Recordings" (the file list), "Tags" (rename and
// delete, the play-window fields, a keyword box and the tag list), "Locked
// Recordings" (the lock list) and "Pictures". The page's playback type
// decides which section shows; the headers form an exclusive group that opens
// one content at a time. The panel relays its lists' play and lock requests
// and turns a tag into a play request.

#include "svc/video/beans_video.h"

#include <QWidget>

class CustomEdit;
class PlaybackFileView;
class PlaybackLockFile;
class PlaybackTagView;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class SearchLineEdit;

struct PlaybackRightPanelForm
{
    QFrame* frameRight = nullptr;
    QFrame* frameRecFile = nullptr;
    QPushButton* btnRecFile = nullptr;
    PlaybackFileView* oPlayback_FileView = nullptr;
    QFrame* frameRecTag = nullptr;
    QPushButton* btnRecTag = nullptr;
    QFrame* frameTagTool = nullptr;
    QPushButton* btnTagModify = nullptr;
    QPushButton* btnTagDel = nullptr;
    QFrame* framePlaySet = nullptr;
    QLabel* labelStartBefore = nullptr;
    CustomEdit* lineEditStartBefore = nullptr;
    QLabel* labelSpace = nullptr;
    QLabel* labelStopAfter = nullptr;
    CustomEdit* lineEditStopAfter = nullptr;
    SearchLineEdit* lineEditKeyword = nullptr;
    PlaybackTagView* tag_listView = nullptr;
    QFrame* frameRecLock = nullptr;
    QPushButton* btnRecLock = nullptr;
    PlaybackLockFile* oPlaybackLockFile = nullptr;
    QFrame* frameRecPic = nullptr;
    QPushButton* btnRecPic = nullptr;

    void setupUi(QWidget* pPanel);
};

class PlaybackRightPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackRightPanel(QWidget* parent = nullptr);
    ~PlaybackRightPanel() override;

    void SetPlaybackType(int nType);
    void SetTagBtnChecked(bool bChecked);
    void SetLockBtnChecked(bool bChecked);
    void SetPlaySrc(int nSrc);

    PlaybackRightPanelForm* ui = nullptr;
    PlaybackFileView* m_pFileView = nullptr;
    PlaybackTagView* m_pTagView = nullptr;
    PlaybackLockFile* m_pLockView = nullptr;
    QButtonGroup* m_pHeaderGroup = nullptr;

signals:
    void play_tagtime(N_TIME_T tiPlayTime, int lAdvanceTime);
    void modify_del_tag(CPlaybackTagInfo& oTag, bool bDelete);
    void sigPlayRecordByTime(CRecordBean* pRecord);
    void sigPlayRecordByFile(CRecordBean* pRecord);
    void show_lock(CPlaybackLockInfo* pLock);
    void unlock_record(CPlaybackLockInfo* pLock);

public slots:
    void OnBtnRecFileClicked(bool bChecked);
    void OnBtnRecTagClicked(bool bChecked);
    void OnBtnRecLockClicked(bool bChecked);
    void OnBtnTagModify();
    void OnBtnTagDel();
    void OnPlayRecordTag(N_TIME_T tTagTime);
    void OnPlayRecordTag(CPlaybackTagInfo* pTag);
    void OnClearSearch();
};
