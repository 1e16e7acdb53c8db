#include "face/face_form.h"

#include "face/lib/face_addtolibdialog.h"
#include "face/lib/face_libform.h"
#include "face/live/face_liveform.h"
#include "face/record/face_recordform.h"
#include "face/record/face_recordpassing.h"
#include "face/task/face_configform.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "widgets/customlabel.h"

#include <QTabWidget>
#include <QVBoxLayout>


FaceForm::FaceForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("FaceForm"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);

    m_pLibForm = new FaceLibForm(m_pTabWidget);
    m_pLibForm->hide();
    m_vecTabs.push_back({SvcOps::kFaceLib, m_pLibForm, [this]() { m_pLibForm->ResetPage(); }, nullptr,
                         QT_TR_NOOP("Face Library Management")});
    m_pConfigForm = new FaceConfigForm(m_pTabWidget);
    m_pConfigForm->hide();
    m_vecTabs.push_back({SvcOps::kFaceTask, m_pConfigForm, [this]() { m_pConfigForm->ResetPage(); }, nullptr,
                         QT_TR_NOOP("Monitoring Task")});

    m_pLiveForm = new FaceLiveForm(m_pTabWidget);
    m_pLiveForm->hide();
    // A role that loses the permission leaves nothing running behind the tab.
    m_vecTabs.push_back({SvcOps::kFaceLive, m_pLiveForm, [this]() { m_pLiveForm->ResetPage(); },
                         [this]() {
                             m_pLiveForm->StopMonitor();
                             m_pLiveForm->ResetPage();
                         },
                         QT_TR_NOOP("Realtime Monitoring")});
    m_pRecordForm = new FaceRecordForm(m_pTabWidget);
    m_pRecordForm->hide();
    m_vecTabs.push_back({SvcOps::kFaceAlarmRecord, m_pRecordForm, [this]() { m_pRecordForm->ResetPage(); }, nullptr,
                         QT_TR_NOOP("Alarm Records")});
    m_pRecordPassing = new FaceRecordPassing(m_pTabWidget);
    m_pRecordPassing->hide();
    m_vecTabs.push_back({SvcOps::kFacePassRecord, m_pRecordPassing, [this]() { m_pRecordPassing->ResetPage(); }, nullptr,
                         QT_TR_NOOP("Pass-Thru Records")});
    connect(m_pLiveForm, &FaceLiveForm::sig_full_screen, this, &PageForm::sig_full_screen);

    // Snapshot labels anywhere open the add dialog of this module.
    CustomLabel::SetAddDialogRunner(&FaceAddToLibDialog::Run);
    CustomLabel::SetAddAllowed([] { return UserRights::Holds(SvcOps::kFaceLib); });
}

FaceForm::~FaceForm()
{
    for (const Tab& tab : m_vecTabs)
        delete tab.pPage;
}

void FaceForm::InitPage()
{
    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const Tab& tab : m_vecTabs) {
        if (pSvc->SessionQueryUserPermission(tab.nPermission) == 0) {
            tab.pPage->hide();
            if (tab.fnHidden)
                tab.fnHidden();
            continue;
        }
        tab.pPage->show();
        tab.fnReset();
        m_pTabWidget->addTab(tab.pPage, tr(tab.pszTitle));
    }
    if (m_pTabWidget->count() > 0)
        m_pTabWidget->setCurrentIndex(0);
}

void FaceForm::OnPageClose()
{
    // The library tabs keep their state.
    m_pLiveForm->StopMonitor();
}
