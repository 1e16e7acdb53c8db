#include "sysconfig_security.h"

#include "page_form.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

SysConfigSecurity::SysConfigSecurity(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    checkLock = new QCheckBox(tr("Auto-lock client if no mouse or keyboard action after "), this);
    spinTime = new QSpinBox(this);
    spinTime->setRange(1, 60);
    spinTime->setValue(10);
    spinTime->setToolTip(tr("1 to 60"));
    // Room for the arrows beside two digits.
    spinTime->setMinimumSize(72, 26);
    // A typed number past the range is refused with the range, not cut.
    spinTime->installEventFilter(this);
    if (QLineEdit* pEdit = spinTime->findChild<QLineEdit*>())
        pEdit->installEventFilter(this);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(spinTime);
    pRow->addWidget(new QLabel(tr("min(s)"), this));
    pRow->addStretch(1);
    auto* pColumn = new QVBoxLayout;
    pColumn->addWidget(checkLock);
    pColumn->addLayout(pRow);
    oFrame.pRows->addRow(pColumn);
    connect(checkLock, &QCheckBox::stateChanged, this, &SysConfigSecurity::slotLockStateChanged);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigSecurity::on_btnDefault_clicked);
    spinTime->setEnabled(false);
    LoadConfig();
}

void SysConfigSecurity::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CLockAppParam& r = m_oRecord.Kept();
    checkLock->setChecked(r.bLockApp != 0);
    slotLockStateChanged(checkLock->checkState());
    spinTime->setValue(static_cast<int>(std::min<unsigned>(r.nLockMinutes, 60u)));
}

int SysConfigSecurity::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CLockAppParam r = m_oRecord.Kept();
    r.bLockApp = checkLock->isChecked() ? 1 : 0;
    r.nLockMinutes = static_cast<unsigned>(spinTime->value());
    return m_oRecord.Store(r);
}

bool SysConfigSecurity::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        QLineEdit* pEdit = spinTime->findChild<QLineEdit*>();
        const QString strKey = pKey->text();
        if (pEdit && strKey.size() == 1 && strKey.at(0).isDigit()) {
            QString strNext = pEdit->text();
            const int nFrom = pEdit->hasSelectedText() ? pEdit->selectionStart() : pEdit->cursorPosition();
            strNext.remove(nFrom, pEdit->selectedText().size());
            strNext.insert(nFrom, strKey);
            if (strNext.toInt() > spinTime->maximum()) {
                const QString strRule =
                    tr("Enter a number from %1 to %2.").arg(spinTime->minimum()).arg(spinTime->maximum());
                PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strRule));
                emit input_refused(strRule);
                return true;
            }
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void SysConfigSecurity::slotLockStateChanged(int nState)
{
    spinTime->setEnabled(nState != Qt::Unchecked);
}

void SysConfigSecurity::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
