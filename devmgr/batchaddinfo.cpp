/*
 * Asks once for the protocol, user name and password of a group of devices. The caller runs the
 * dialog and then passes its own list to GetDeviceList(), which writes the entries into each
 * record.
 */
#include "batchaddinfo.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>

BatchAddInFo::BatchAddInFo(std::list<CDeviceBean> devices, QWidget* parent)
    : DevFormDialog(parent)
    , m_lstDevices(std::move(devices))
{
    setObjectName(QStringLiteral("BatchAddInFo"));
    setWindowTitle(tr("Batch Add"));
    CDeviceVerInfo oVer;
    // A failed version query counts as overseas, the same as a set nInternational.
    const bool bOverseas = CServiceManager::GetInstance()->GetDevVersion(oVer) != 0 || oVer.nInternational != 0;
    m_oFields.pProtocol = AddRow(tr("Protocol"), new QComboBox(this));
    DevFields::FillProtocols(m_oFields.pProtocol, bOverseas);
    m_oFields.pUser = AddRow(tr("Username"), new CustomEdit(this));
    m_oFields.pPassword = AddRow(tr("Password"), new CustomEdit(this));
    DevFields::SetLimits(nullptr, nullptr, m_oFields.pUser, m_oFields.pPassword);
    // The first device alone fills the inputs; an empty list leaves them as built.
    if (!m_lstDevices.empty())
        m_oFields.Show(m_lstDevices.front());
    resize(360, 240);
}

void BatchAddInFo::GetDeviceList(std::list<CDeviceBean>& lst) const
{
    for (CDeviceBean& dev : lst)
        m_oFields.ApplyCredentials(dev);
}

void BatchAddInFo::Confirm()
{
    // A failed check keeps the dialog open.
    if (m_oFields.Check(false))
        accept();
}
