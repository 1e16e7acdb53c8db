#include "login_progress.h"

#include "ui_login_progress.h"

#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"

#include <QApplication>
#include <QScreen>

namespace {
const int kEventLoginProgress = 54;
}

LoginProgress::LoginProgress(QWidget* parent)
    : QDialog(parent)
    , m_pUi(new Ui::LoginProgress)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    m_pUi->frame->setStyleSheet(QStringLiteral("QFrame#frame{border:1px solid #2E3440;border-radius:4px;"
                                               "background-image:url(res/custom/login_progress.png);}"));

    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(13, info);
    const bool bShow = info.nShowProgress != 0;
    m_pUi->progressBar->setVisible(bShow);
    m_pUi->label_progress->setVisible(bShow);

    m_pUi->progressBar->setObjectName(QStringLiteral("ProgressBarLogin"));
    m_pUi->label_progress->setObjectName(QStringLiteral("LoginProgressLabel"));
    m_pUi->label_modeltext->setObjectName(QStringLiteral("LoginProgressLabel"));
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &LoginProgress::event_report, this, &LoginProgress::OnEventReport);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_LOGIN);
}

LoginProgress::~LoginProgress()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_LOGIN);
    delete m_pUi;
}

void LoginProgress::ShowProgress()
{
    show();
    QCoreApplication::processEvents();
    OnEventReport(0);
}

void LoginProgress::FinishProgress()
{
    OnEventReport(kLastStep);
    hide();
    ResetProgress();
}

void LoginProgress::ResetProgress()
{
    m_pUi->label_progress->setText(QStringLiteral("0%"));
    m_pUi->progressBar->setValue(0);
}

void LoginProgress::MoveToCenter()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect rc = pScreen->geometry();
    move(rc.width() / 2 - width() / 2, rc.height() / 2 - height() / 2);
}

void LoginProgress::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == kEventLoginProgress)
        emit event_report(static_cast<qint32>(pEvent->lParam1 & 0xffffffff));
}

void LoginProgress::OnEventReport(int nStep)
{
    const int nPercent = StepPercent(nStep);
    m_pUi->label_progress->setText(QStringLiteral("%1%").arg(nPercent));
    m_pUi->progressBar->setValue(nPercent); // out of range: QProgressBar keeps its value
}

QString LoginProgress::ProgressText() const
{
    return m_pUi->label_progress->text();
}

int LoginProgress::ProgressValue() const
{
    return m_pUi->progressBar->value();
}

bool LoginProgress::IsProgressShown() const
{
    return !m_pUi->progressBar->isHidden() && !m_pUi->label_progress->isHidden();
}

int LoginProgress::StepPercent(int nStep)
{
    return static_cast<int>(nStep / static_cast<double>(kLastStep) * 100.0);
}
