#include "alarm_usercombobox.h"

#include "alarm/alarm_notice.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"

UserComboBox::UserComboBox(QWidget* parent) : QComboBox(parent) {}

bool UserComboBox::Reload()
{
    clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CUserBean> lstUser;
    if (int rc = pSvc->UserQueryNames(lstUser)) {
        AlarmNotice::ShowError(rc);
        return false;
    }
    CUserBean self;
    if (int rc = pSvc->SessionQueryUserInfo(self)) {
        AlarmNotice::ShowError(rc);
        return false;
    }
    QStringList items{tr("All")};
    for (const CUserBean& user : lstUser)
        if (user.nUserLevel > self.nUserLevel || user.strUserName == self.strUserName)
            items << QString::fromStdString(user.strUserName);
    addItems(items);
    setCurrentIndex(0);
    return true;
}

void UserComboBox::showPopup()
{
    if (Reload())
        QComboBox::showPopup();
}
