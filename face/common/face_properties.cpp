#include "face_properties.h"

#include "svc/face/beans_face.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>

namespace FaceProperties {

void ShowRows(const std::list<CCustomProperty>& lstProperty, const CFaceRecordLogInfo& record,
              QLabel* const (&aLabel)[kRows], QLabel* const (&aValue)[kRows], const char* pszLogSource)
{
    for (const CCustomProperty& property : lstProperty) {
        if (property.m_lPropertyId < 1 || property.m_lPropertyId > kRows) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, pszLogSource,
                                    __LINE__,
                                    QStringLiteral("Invalid face custom attribute [%1]").arg(property.m_lPropertyId));
            continue;
        }
        const int n = int(property.m_lPropertyId) - 1;
        const auto it = record.mapCustomProperty.find(property.m_lPropertyId);
        const bool bShown = property.m_nEnable != 0 && it != record.mapCustomProperty.end();
        if (bShown) {
            aLabel[n]->setText(QString::fromStdString(property.m_strName));
            aValue[n]->setText(QString::fromStdString(it->second));
        }
        aLabel[n]->setVisible(bShown);
        aValue[n]->setVisible(bShown);
    }
}

} // namespace FaceProperties
