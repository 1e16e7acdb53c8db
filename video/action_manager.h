#pragma once
// The named actions of one video pane with their texts, check behaviour and
// the three exclusive groups (stream, display ratio, box-dome linkage). The
// pane connects them; VideoPlayStatusBean::ComposeMenu picks the ones that
// apply to the pane's state.

#include <QObject>

class QAction;
class QActionGroup;

class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    // All actions in declaration order (40).
    QList<QAction*> AllActions() const;

    QAction* m_actScale = nullptr;
    QAction* m_actStretch = nullptr;
    QAction* m_actDisplayRatio = nullptr;
    QAction* m_actMaximize = nullptr;
    QAction* m_actFullScreen = nullptr;
    QAction* m_actSnap = nullptr;
    QAction* m_actContinuousSnap = nullptr;
    QAction* m_actSnapAll = nullptr;
    QAction* m_actLocalRecord = nullptr;
    QAction* m_actCentralRecord = nullptr;
    QAction* m_actPtz = nullptr;
    QAction* m_actFisheye = nullptr;
    QAction* m_actTracking = nullptr;
    QAction* m_actDigitalZoom = nullptr;
    QAction* m_actSysConfig = nullptr;
    QAction* m_actClose = nullptr;
    QAction* m_actCloseAll = nullptr;
    QAction* m_actStartClip = nullptr;
    QAction* m_actStopClip = nullptr;
    QAction* m_actDownload = nullptr;
    QAction* m_actCameraInfo = nullptr;
    QAction* m_actPlayToWall = nullptr;
    QAction* m_actInstantPlayback = nullptr;
    QAction* m_actIntercom = nullptr;
    QAction* m_actAlarmOut = nullptr;
    QAction* m_actStreamType = nullptr;
    QAction* m_actMainStream = nullptr;
    QAction* m_actSubStream = nullptr;
    QAction* m_actThirdStream = nullptr;
    QAction* m_actVideoSettings = nullptr;
    QAction* m_actVcaRule = nullptr;
    QAction* m_actPlayLocalRecord = nullptr;
    QAction* m_actManualAlarm = nullptr;
    QAction* m_actWndInfo = nullptr;
    QAction* m_actAudio = nullptr;
    QAction* m_actLinkBall = nullptr;
    QAction* m_actLinkAuto = nullptr;
    QAction* m_actLinkManual = nullptr;
    QAction* m_actLinkRect = nullptr;
    QAction* m_actLinkClick = nullptr;

    QActionGroup* m_grpStream = nullptr;
    QActionGroup* m_grpRatio = nullptr;
    QActionGroup* m_grpLink = nullptr;

private:
    QAction* Make(const QString& strText, bool bCheckable);
};
