#include "popinfo.h"

#include "framework/dialog_geometry.h"
#include "framework/mymessagbox.h"

#include "txt_errcode.h"
#include "ui_popinfo.h"

#include "svc/core/beans_core.h"
#include "svc/commonutil.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QScreen>
#include <QTimer>

namespace {
const char* const kAlarmIconStyle = "QPushButton{background-image: url(:/pic/status/msg_alarm.png);"
                                    "background-color: transparent; border: 0px;}";
const char* const kInfoIconStyle = "QPushButton{background-image: url(:/pic/status/msg_info.png);"
                                   "background-color: transparent; border: 0px;}";
} // namespace

PopInfo* PopInfo::s_pInstance = nullptr;

PopInfo* PopInfo::GetInstance()
{
    if (!s_pInstance) {
        s_pInstance = new PopInfo();
        // The window goes at the start of the application's end, while its
        // modal-window bookkeeping still runs: left to the teardown of the
        // remaining windows, a still-shown (modal) notice stays listed after
        // its native window is gone and the next window's focus hand-over
        // reads it (a crash at exit on X11).
        qAddPostRoutine(&PopInfo::ReleaseInstance);
    }
    return s_pInstance;
}

void PopInfo::ReleaseInstance()
{
    qRemovePostRoutine(&PopInfo::ReleaseInstance);
    delete s_pInstance;
    s_pInstance = nullptr;
}

PopInfo::PopInfo()
    : QDialog(nullptr)
    , m_pUi(new Ui::PopInfo)
{
    qRegisterMetaType<PopMsg>("PopMsg");

    m_pUi->setupUi(this); // binds the on_<name>_clicked slots
    // Names the application style sheet draws by.
    m_pUi->btnClose->setObjectName(QStringLiteral("PopFrameClosed"));
    m_pUi->btnOpen->setObjectName(QStringLiteral("PopInfoOpenBtn"));
    m_pUi->time->setObjectName(QStringLiteral("Poplabel"));
    m_pUi->Infolabel->setObjectName(QStringLiteral("Poplabel"));
    m_pUi->btnNext->setObjectName(QStringLiteral("btnStep"));
    m_pUi->btnHistory->setObjectName(QStringLiteral("btnOk"));

    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint
                   | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // The operator goes on typing where he was: the notice neither takes the
    // keyboard when it shows (a modal window is activated on showing) nor
    // when its buttons are clicked.
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setFocusPolicy(Qt::NoFocus);

    // From now on the dialogs that show are followed, for the placement.
    DialogGeometry::LastShownDialog();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kIntervalMs);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &PopInfo::OnTimeout);
}

PopInfo::~PopInfo()
{
    delete m_pUi;
}

int PopInfo::GetQueueSize() const
{
    return m_lstMsg.size();
}

void PopInfo::Notify(PopMsg::Kind eKind, const QString& strText)
{
    GetInstance()->ShowMsg(PopMsg(eKind, strText));
}

void PopInfo::ShowMsg(PopMsg msg)
{
    m_lstMsg.append(msg);
    if (isHidden()) {
        // In the bottom-right corner of the window the operator works in,
        // where the notice is seen; without one, of the primary screen.
        QWidget* pAnchor = MyMessagBox::AnchorWindow();
        if (pAnchor == this)
            pAnchor = nullptr;
        if (pAnchor && pAnchor->screen()) {
            move(DialogGeometry::NoticeCorner(DialogGeometry::ShownFrame(pAnchor),
                                              pAnchor->screen()->availableGeometry(), size(), kAnchorMargin));
        } else if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
            const QRect rcScreen = pScreen->geometry();
            move(rcScreen.left() + rcScreen.width() - width(), rcScreen.top() + rcScreen.height() - height());
        }
        // History is offered only where something keeps one.
        m_pUi->btnHistory->setVisible(isSignalConnected(QMetaMethod::fromSignal(&PopInfo::show_history)));
        show();
        raise();
        m_pTimer->start();
        OnTimeout();
        repaint();
    } else {
        UpdateNext();
    }
}

void PopInfo::UpdateNext()
{
    const bool bWaiting = !m_lstMsg.isEmpty();
    m_pUi->btnNext->setEnabled(bWaiting);
    m_pUi->btnNext->setVisible(bWaiting);
}

void PopInfo::SetOpenText()
{
    m_pUi->btnOpen->setText(m_nShownKind == int(PopMsg::Kind::Task) ? tr("View Task") : tr("Open Folder"));
}

void PopInfo::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        SetOpenText();
    }
    QDialog::changeEvent(pEvent);
}

void PopInfo::OnTimeout()
{
    if (m_lstMsg.isEmpty()) {
        hide();
        m_pTimer->stop();
        return;
    }

    PopMsg msg = m_lstMsg.takeFirst();
    m_pUi->Infolabel->setText(msg.strMsg);
    FitText();
    m_pUi->time->setText(msg.strTime);
    UpdateNext();
    m_pUi->icon->setStyleSheet(QString::fromLatin1(msg.lType == int(PopMsg::Kind::Failure) ? kAlarmIconStyle : kInfoIconStyle));

    m_nShownKind = msg.lType;
    if (msg.lType == int(PopMsg::Kind::File) || msg.lType == int(PopMsg::Kind::Task)) {
        SetOpenText();
        m_pUi->btnOpen->show();
        m_strPath = msg.strPath;
        m_lTaskType = msg.lTaskType;
        m_strSelectPath = msg.strSelectPath;
    } else {
        m_pUi->btnOpen->hide();
    }

    emit already_show_msg(msg);
}

void PopInfo::FitText()
{
    // The whole text shows: the window grows upwards from its corner for a
    // long one and returns to its own size for a short one.
    QLabel* pLabel = m_pUi->Infolabel;
    const QRect rcBefore = geometry();
    pLabel->setMinimumHeight(0);
    pLabel->setMinimumHeight(pLabel->heightForWidth(pLabel->width()));
    QLayout* pBody = m_pUi->InfoBody->layout();
    for (QLayout* pInner : pBody->findChildren<QLayout*>())
        pInner->invalidate();
    pBody->invalidate();
    const int nHeight = qMax(int(kHeight), pBody->minimumSize().height());
    m_pUi->InfoBody->setMinimumHeight(nHeight);
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    if (nHeight != rcBefore.height()) {
        resize(rcBefore.width(), nHeight);
        if (isVisible())
            move(rcBefore.left(), rcBefore.bottom() + 1 - nHeight);
    }
    // Laid out now, not at the next turn of the event loop.
    pBody->activate();
}

void PopInfo::on_btnHistory_clicked()
{
    emit show_history();
}

void PopInfo::on_btnNext_clicked()
{
    m_pTimer->start(); // a full period from now
    OnTimeout();
}

void PopInfo::on_btnClose_clicked()
{
    m_pTimer->stop();
    hide();
    // Hand the unseen notices on (e.g. to a history), in queue order.
    const QList<PopMsg> lstLeft = m_lstMsg;
    m_lstMsg.clear();
    for (PopMsg msg : lstLeft)
        emit already_show_msg(msg);
}

void PopInfo::on_btnOpen_clicked()
{
    if (m_strPath.isEmpty())
        emit show_task(m_lTaskType);
    else
        CCommonUtil::SelectAssignedFile(m_strSelectPath);
}

void PopInfo::ShowFileMsg(QString strFile, QString strText)
{
    const QString strFolder = CCommonUtil::GetFilePath(strFile);
    const QString strName = CCommonUtil::GetFileName(strFile);
    QString strSelect;
    CCommonUtil::ConvertFolderPath(strFile, strSelect);

    QString strMsg = tr("%1 (%2).").arg(strText, strName);
    strMsg.replace(QLatin1String("$"), QLatin1String(" $"));
    ShowMsg(PopMsg(PopMsg::Kind::File, strMsg, strFolder, -1, strSelect));
}

void PopInfo::ShowErrCode(std::list<CBatchTaskResult>& lstResult, bool bShowSuccess)
{
    const QString strSummary = TxtErrCode::GetInstance()->GetResultSummary(lstResult);
    if (!strSummary.isEmpty())
        ShowMsg(PopMsg(PopMsg::Kind::Failure, strSummary, QString(), -1, QString()));
    else if (bShowSuccess)
        ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Operation succeeded."), QString(), -1, QString()));
}

void PopInfo::ShowBatchResult(int nRet, std::list<CBatchTaskResult>& lstResult)
{
    if (nRet != 0 && lstResult.size() <= 1)
        ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
    else
        ShowErrCode(lstResult, false);
}
