/*
 * Decides whether the current user may start an operation, and keeps guarded controls disabled
 * while the answer is no. Guard stores the operation name on the control as a property and hooks
 * the control to one shared event filter, which asks MayCall again on enabled changes and show
 * events. Two dynamic properties on the control hold its state, so no list of controls has to be
 * kept.
 */
#include "framework/user_rights.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/session/optable.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

bool LoggedIn(CServiceManager* pSvc)
{
    CUserBean oUser;
    return pSvc->SessionQueryUserInfo(oUser) == 0;
}

const char kOpProperty[] = "wcRightsOp";
const char kRefusedProperty[] = "wcRightsRefused";

class RightsFilter : public QObject
{
public:
    using QObject::QObject;

    static RightsFilter* Instance()
    {
        static RightsFilter* pFilter = new RightsFilter;
        return pFilter;
    }

    void Apply(QWidget* pControl, bool bShown)
    {
        const QByteArray op = pControl->property(kOpProperty).toByteArray();
        const bool bMay = UserRights::MayCall(op.constData());
        const bool bRefused = pControl->property(kRefusedProperty).toBool();
        // setEnabled below sends EnabledChange back through this filter. Without the flag that
        // event would find WA_ForceDisabled set and clear the refused mark just written.
        m_bApplying = true;
        // Qt sets WA_ForceDisabled only on an explicit disable, so a control that is off merely
        // because its parent is off still gets the mark and does not come alive with the parent.
        if (!bMay && !pControl->testAttribute(Qt::WA_ForceDisabled)) {
            pControl->setProperty(kRefusedProperty, true);
            pControl->setEnabled(false);
        } else if (bMay && bRefused && bShown) {
            pControl->setProperty(kRefusedProperty, false);
            pControl->setEnabled(true);
        }
        m_bApplying = false;
    }

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (m_bApplying || !pObj->isWidgetType())
            return false;
        auto* pControl = static_cast<QWidget*>(pObj);
        if (pEvent->type() == QEvent::EnabledChange) {
            // The page disabling it itself wins over a later re-enable.
            if (pControl->testAttribute(Qt::WA_ForceDisabled))
                pControl->setProperty(kRefusedProperty, false);
            Apply(pControl, false);
        } else if (pEvent->type() == QEvent::Show) {
            Apply(pControl, true);
        }
        return false;
    }

private:
    bool m_bApplying = false;
};

} // namespace

namespace UserRights {

void Guard(QWidget* pControl, const char* op)
{
    if (!pControl || !op)
        return;
    pControl->setProperty(kOpProperty, QByteArray(op));
    pControl->installEventFilter(RightsFilter::Instance());
    RightsFilter::Instance()->Apply(pControl, false);
}


bool Holds(int right)
{
    if (right < 0)
        return true;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    return !LoggedIn(pSvc) || pSvc->SessionQueryUserPermission(right) != 0;
}

bool MayCall(const char* op)
{
    const SvcOps::OpRow* pRow = SvcOps::Find(op);
    if (!pRow || pRow->right < 0)
        return true;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (!LoggedIn(pSvc))
        return true;
    // Both ends count: right 3 and second 5 ask 3, 4 and 5, stopping at the first one granted.
    if (pRow->join == SvcOps::kAnyOf) {
        // Any right of the range, as the service asks it.
        for (int right = pRow->right; right <= pRow->second; ++right) {
            if (pSvc->SessionQueryUserPermission(right) != 0)
                return true;
        }
        return false;
    }
    const bool bFirst = pSvc->SessionQueryUserPermission(pRow->right) != 0;
    if (pRow->second < 0 || pRow->join == SvcOps::kAlone)
        return bFirst;
    const bool bSecond = pSvc->SessionQueryUserPermission(pRow->second) != 0;
    // With only the first right held, kOr answers true; a join not handled above needs both and
    // answers false.
    return pRow->join == SvcOps::kOr ? (bFirst || bSecond) : (bFirst && bSecond);
}

} // namespace UserRights
