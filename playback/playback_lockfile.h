#pragma once
// The "Locked Recordings" list of the playback page's right panel: one row per
// channel, under it one row per lock. A lock row plays its span and selects
// the lock on the page; the buttons above the list unlock it (after the
// operator confirms) or open its details.

#include "svc/video/beans_video.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class QFrame;
class QPushButton;
class TreeModel;
class TreeViewEx;

class PlaybackLockFile : public QWidget
{
    Q_OBJECT

public:
    explicit PlaybackLockFile(QWidget* parent = nullptr);
    ~PlaybackLockFile() override;

    void SetChannelLocks(CHN_ID lChnId, const RECORDLOCK_LIST& lstLocks);
    void SetLocks(const std::map<CHN_ID, RECORDLOCK_LIST>& mapLocks);
    void GetLocks(std::map<CHN_ID, RECORDLOCK_LIST>* pOut) const;
    void Clear();
    void SelectLock(CPlaybackLockInfo* pLock);
    void RemoveLock(CPlaybackLockInfo* pLock);

    TreeViewEx* GetTree() const { return m_pTree; }
    TreeModel* GetModel() const { return m_pModel; }
    QPushButton* GetUnlockButton() const { return m_pBtnUnlock; }
    QPushButton* GetDetailButton() const { return m_pBtnDetail; }

signals:
    void sigPlayRecordByTime(CRecordBean* pRecord);
    void show_lock(CPlaybackLockInfo* pLock);
    void unlock_record(CPlaybackLockInfo* pLock);
    void clear_search();

public slots:
    void OnFilter(QString strKeyword);
    void on_pushTreeItemButton(long nButton, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);
    void on_btnUnlock_clicked();
    void on_btnDetail_clicked();

private:
    void Refresh();
    CPlaybackLockInfo* LockOf(const QModelIndex& index) const;
    void PlayLock(CPlaybackLockInfo* pLock);

    QFrame* m_pFrame = nullptr;
    QPushButton* m_pBtnUnlock = nullptr;
    QPushButton* m_pBtnDetail = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    std::map<CHN_ID, RECORDLOCK_LIST> m_mapLocks;
    // The keyword typed last; a rebuild filters the new rows by it again.
    QString m_strKeyword;
};
