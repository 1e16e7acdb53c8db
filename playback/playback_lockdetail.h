#pragma once
// The "Details" dialog of one recording lock: editable while the lock is
// being made (start, end, remarks; a span of 10 s to 24 h), read-only with a
// "Close" button for a lock the service already stores.

#include <QCoreApplication>
#include "framework/dialogex.h"
#include "svc/video/beans_video.h"

class MulitLineEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

struct PlaybackLockDetailForm
{
    Q_DECLARE_TR_FUNCTIONS(PlaybackLockDetail)

public:
    QLabel* labelChannelName = nullptr;
    QLineEdit* lineEditChannel = nullptr;
    QLabel* labelStartTime = nullptr;
    QDateTimeEdit* oBeginDateTime = nullptr;
    QLabel* labelEndTime = nullptr;
    QDateTimeEdit* oEndDateTime = nullptr;
    QLabel* labelDescribe = nullptr;
    MulitLineEdit* oTextDescribe = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* pDialog);
};

class PlaybackLockDetail : public DialogEx
{
    Q_OBJECT

public:
    explicit PlaybackLockDetail(QWidget* parent = nullptr);
    ~PlaybackLockDetail() override;

    void SetLockInfo(const CPlaybackLockInfo& oLock);
    const CPlaybackLockInfo& GetLockInfo() const { return m_oLock; }

    PlaybackLockDetailForm* ui = nullptr;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CPlaybackLockInfo m_oLock;
};
