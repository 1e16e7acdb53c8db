#include "framework/dialog_look.h"

#include "framework/dialogex.h"
#include "framework/dialogtitle.h"

#include <QDialog>
#include <QEvent>

namespace DialogLook {

namespace {

const char kTitleName[] = "DialogLookTitle";

// Keeps the title bar across the top and its text the window title.
class TitleKeeper : public QObject
{
public:
    TitleKeeper(QDialog* pDialog, DialogTitle* pTitle)
        : QObject(pDialog)
        , m_pDialog(pDialog)
        , m_pTitle(pTitle)
    {
        Place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pDialog) {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
                Place();
            else if (event->type() == QEvent::WindowTitleChange)
                m_pTitle->SetTitle(m_pDialog->windowTitle());
        }
        return false;
    }

private:
    void Place()
    {
        m_pTitle->setGeometry(1, 1, qMax(0, m_pDialog->width() - 2), DialogEx::kTitleHeight);
        m_pTitle->raise();
    }

    QDialog* m_pDialog;
    DialogTitle* m_pTitle;
};

} // namespace

DialogTitle* TitleOf(const QDialog* pDialog)
{
    return pDialog ? pDialog->findChild<DialogTitle*>(QLatin1String(kTitleName), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void Apply(QDialog* pDialog)
{
    if (!pDialog || qobject_cast<DialogEx*>(pDialog) || TitleOf(pDialog))
        return;
    if (pDialog->objectName().isEmpty())
        pDialog->setObjectName(QStringLiteral("DialogBK"));
    pDialog->setWindowFlag(Qt::FramelessWindowHint, true);
    pDialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QMargins margins = pDialog->contentsMargins();
    pDialog->setContentsMargins(qMax(1, margins.left()), DialogEx::kTitleHeight + 1 + margins.top(),
                                qMax(1, margins.right()), qMax(1, margins.bottom()));
    auto* pTitle = new DialogTitle(pDialog);
    pTitle->setObjectName(QLatin1String(kTitleName));
    pTitle->SetMaxBtnVisible(false);
    pTitle->SetTitle(pDialog->windowTitle());
    QObject::connect(pTitle, &DialogTitle::closeWdtSig, pDialog, &QDialog::reject);
    pDialog->installEventFilter(new TitleKeeper(pDialog, pTitle));
}

} // namespace DialogLook
