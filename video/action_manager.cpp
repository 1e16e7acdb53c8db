/*
 * Creates the menu actions of a video pane, groups those that exclude each other, and frees them
 * all. The constructor makes each action through Make, then fills the groups, so the actions must
 * exist before the groups are built. Nothing is connected here; users of the class reach the
 * actions through the public members or AllActions.
 */
#include "action_manager.h"

#include <QAction>
#include <QActionGroup>

ActionManager::ActionManager(QObject* parent)
    : QObject(parent)
{
    // The second argument says whether the action keeps a check mark: true for states that stay on
    // or off, false for one-shot commands and for entries such as Display Ratio that only head a
    // choice.
    m_actScale = Make(tr("Scale"), true);
    m_actStretch = Make(tr("Stretch"), true);
    m_actDisplayRatio = Make(tr("Display Ratio"), false);
    m_actMaximize = Make(tr("Maximize"), true);
    m_actFullScreen = Make(tr("Full Screen"), true);
    m_actSnap = Make(tr("Snapshot"), false);
    m_actContinuousSnap = Make(tr("Continuous Snapshot"), false);
    m_actSnapAll = Make(tr("Snapshot All"), false);
    m_actLocalRecord = Make(tr("Local Recording"), true);
    m_actCentralRecord = Make(tr("Central Recording"), true);
    m_actPtz = Make(tr("PTZ Control"), false);
    m_actFisheye = Make(tr("Fisheye Control"), false);
    m_actTracking = Make(tr("Tracking Mode"), true);
    m_actDigitalZoom = Make(tr("Digital Zoom"), true);
    m_actSysConfig = Make(tr("Client Configuration"), false);
    m_actClose = Make(tr("Close"), false);
    m_actCloseAll = Make(tr("Close All"), false);
    m_actStartClip = Make(tr("Start Clipping"), false);
    m_actStopClip = Make(tr("Stop Clipping"), false);
    m_actDownload = Make(tr("Download"), false);
    m_actCameraInfo = Make(tr("Camera Info"), false);
    m_actPlayToWall = Make(tr("Play To Video Wall"), false);
    m_actInstantPlayback = Make(tr("Instant Playback"), true);
    m_actIntercom = Make(tr("Two-way Audio"), true);
    m_actAlarmOut = Make(tr("Alarm Output Control"), false);
    m_actStreamType = Make(tr("Stream Type"), false);
    m_actMainStream = Make(tr("Main"), true);
    m_actSubStream = Make(tr("Sub"), true);
    m_actThirdStream = Make(tr("Third"), true);
    m_actVideoSettings = Make(tr("Video Settings"), false);
    m_actVcaRule = Make(tr("VCA Rule"), true);
    m_actPlayLocalRecord = Make(tr("Play Local Recording"), false);
    m_actManualAlarm = Make(tr("Manual Alarm"), false);
    m_actWndInfo = Make(tr("Window Info"), false);
    m_actAudio = Make(tr("Audio"), true);
    m_actLinkBall = Make(tr("Box-Dome Linkage"), false);
    m_actLinkAuto = Make(tr("Auto-Track"), true);
    m_actLinkManual = Make(tr("Track"), true);
    m_actLinkRect = Make(tr("Drag to Zoom"), true);
    m_actLinkClick = Make(tr("Link"), true);

    // Checking one stream unchecks the other two. Exclusive choice works on check marks, so each
    // member has to be made checkable above. None is checked at the start.
    m_grpStream = new QActionGroup(this);
    m_grpStream->setExclusive(true);
    for (QAction* p : {m_actMainStream, m_actSubStream, m_actThirdStream})
        m_grpStream->addAction(p);
    m_grpRatio = new QActionGroup(this);
    m_grpRatio->setExclusive(true);
    for (QAction* p : {m_actScale, m_actStretch})
        m_grpRatio->addAction(p);
    // Box-Dome Linkage itself stays outside the group; only its four modes exclude one another.
    m_grpLink = new QActionGroup(this);
    m_grpLink->setExclusive(true);
    for (QAction* p : {m_actLinkAuto, m_actLinkManual, m_actLinkRect, m_actLinkClick})
        m_grpLink->addAction(p);
}

// Groups and actions are children of this object as well. A deleted child leaves its parent's
// list, so the QObject destructor does not free it a second time.
ActionManager::~ActionManager()
{
    // Groups first: they hold the actions.
    delete m_grpStream;
    delete m_grpRatio;
    delete m_grpLink;
    qDeleteAll(AllActions());
}

QAction* ActionManager::Make(const QString& strText, bool bCheckable)
{
    QAction* pAction = new QAction(strText, this);
    pAction->setCheckable(bCheckable);
    return pAction;
}

// This list is kept by hand. An action added to the constructor but not here would still be freed
// as a child, but code walking the list would miss it.
QList<QAction*> ActionManager::AllActions() const
{
    return {m_actScale,         m_actStretch,        m_actDisplayRatio,    m_actMaximize,       m_actFullScreen,
            m_actSnap,          m_actContinuousSnap, m_actSnapAll,         m_actLocalRecord,    m_actCentralRecord,
            m_actPtz,           m_actFisheye,        m_actTracking,        m_actDigitalZoom,    m_actSysConfig,
            m_actClose,         m_actCloseAll,       m_actStartClip,       m_actStopClip,       m_actDownload,
            m_actCameraInfo,    m_actPlayToWall,     m_actInstantPlayback, m_actIntercom,       m_actAlarmOut,
            m_actStreamType,    m_actMainStream,     m_actSubStream,       m_actThirdStream,    m_actVideoSettings,
            m_actVcaRule,       m_actPlayLocalRecord, m_actManualAlarm,    m_actWndInfo,        m_actAudio,
            m_actLinkBall,      m_actLinkAuto,       m_actLinkManual,      m_actLinkRect,       m_actLinkClick};
}
