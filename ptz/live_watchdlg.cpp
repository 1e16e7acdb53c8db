/*
 * Builds the form for a camera's automatic guard and moves its settings between the widgets and
 * the service. The constructor leaves the fields in a starting state, so a caller runs LoadGuard()
 * to show what is stored. A change of mode goes through SetMode() and then FillChooser(), which
 * reads the matching list and tries to select one id; the chooser's own signals call FillChooser()
 * with the id that is current. OK turns the widgets back into a guard record and closes the dialog
 * once the service has taken it.
 */
#include "live_watchdlg.h"

#include "ptz_notice.h"
#include "watchcmb.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

LiveWatchDlg::LiveWatchDlg(CHN_ID lChnId, QWidget* parent)
    : DialogEx(parent)
    , m_lChnId(lChnId)
{
    setObjectName(QStringLiteral("LiveWatchDlg"));
    resize(540, 289);
    SetTitle(tr("Auto Guard"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetCanMaximize(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, kTitleHeight + 10, 14, 10);
    auto* form = new QFormLayout;
    auto* radios = new QHBoxLayout;
    radButOn = new QRadioButton(tr("Enable"), this);
    radButOn->setObjectName(QStringLiteral("radButOn"));
    radButOff = new QRadioButton(tr("Disable"), this);
    radButOff->setObjectName(QStringLiteral("radButOff"));
    for (QRadioButton* r : {radButOn, radButOff}) {
        r->setMinimumWidth(70);
        radios->addWidget(r);
    }
    radios->addStretch();
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(radButOn);
    m_pGroup->addButton(radButOff);
    radButOff->setChecked(true);
    form->addRow(new QLabel(tr("Auto Guard"), this), radios);
    cmbMode = new QComboBox(this);
    cmbMode->setObjectName(QStringLiteral("cmbMode"));
    cmbMode->setMinimumSize(270, 24);
    cmbMode->setView(new QListView(cmbMode));
    cmbMode->addItem(tr("Preset"), 0);
    cmbMode->addItem(tr("Patrol"), 1);
    // No mode is selected until LoadGuard() finds one it knows; on_btnOk_clicked() and
    // OnGetModeStatus() treat this state as mode 0.
    cmbMode->setCurrentIndex(-1);
    form->addRow(new QLabel(tr("Mode"), this), cmbMode);
    labPreset = new QLabel(tr("Preset"), this);
    labPreset->setObjectName(QStringLiteral("labPreset"));
    cmbPreset = new WatchCmb(this);
    cmbPreset->setObjectName(QStringLiteral("cmbPreset"));
    cmbPreset->setMinimumSize(270, 24);
    form->addRow(labPreset, cmbPreset);
    auto* timeRow = new QHBoxLayout;
    oTime = new CustomEdit(this);
    oTime->setObjectName(QStringLiteral("oTime"));
    oTime->setMinimumSize(220, 24);
    oTime->SetNumRange(3600, 10, nullptr);
    timeRow->addWidget(oTime);
    timeRow->addWidget(new QLabel(QStringLiteral("[10-3600]"), this));
    form->addRow(new QLabel(tr("Idle State(s)"), this), timeRow);
    outer->addLayout(form);
    outer->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {btnOk, btnCancel}) {
        b->setFixedWidth(110);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Must run while the buttons are still called btnOk and btnCancel, because the click slots are
    // matched by object name. The connections belong to the objects, so the names given afterwards
    // do not break them.
    QMetaObject::connectSlotsByName(this);
    btnOk->setObjectName(QStringLiteral("btnWatchOk"));
    btnCancel->setObjectName(QStringLiteral("btnWatchCancel"));
    TxtRc::SetDefaultButton(btnOk);

    // activated fires for the operator's choice and not for setCurrentIndex(), so LoadGuard() can
    // set the mode without this slot running and replacing the stored target with the first entry.
    connect(cmbMode, QOverload<int>::of(&QComboBox::activated), this, &LiveWatchDlg::OnGetModeStatus);
    connect(cmbPreset, &WatchCmb::showPresetList, this, &LiveWatchDlg::OnGetPresetList);
    connect(cmbPreset, &WatchCmb::showCruiseList, this, &LiveWatchDlg::OnGetCruiseList);
}

// Keeps the dialog's mode, the chooser's mode and the caption in step. The list is not read here,
// so callers follow with FillChooser().
void LiveWatchDlg::SetMode(int nMode)
{
    m_nMode = nMode;
    cmbPreset->SetMode(nMode);
    labPreset->setText(nMode == 1 ? tr("Patrol") : tr("Preset"));
}

// Reads the list of the mode and selects the entry with the id (none when absent).
void LiveWatchDlg::FillChooser(int nMode, int nSelectId)
{
    cmbPreset->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    if (nMode == 0) {
        m_lstPreset.clear();
        nRet = pSvc->PtzGetPresetList(m_lChnId, m_lstPreset);
        // A failed read empties the list, so a partly filled answer is never offered; the patrol
        // branch does the same.
        if (nRet != 0)
            m_lstPreset.clear();
        for (const CResourceBean& p : m_lstPreset) {
            // The id is kept as item data because both the selection below and on_btnOk_clicked()
            // work by id, not by row.
            const int nId = static_cast<int>(p.lId);
            cmbPreset->addItem(PtzItemText(nId, QString::fromStdString(p.strName)), nId);
        }
    } else {
        m_lstCruise.clear();
        nRet = pSvc->PtzGetCruiseList(m_lChnId, m_lstCruise);
        if (nRet != 0)
            m_lstCruise.clear();
        for (const CCruiseBean& c : m_lstCruise) {
            // The recorded patrol is recognised by its reserved number and shown under a
            // translated name instead of the one in the bean.
            const QString strName =
                c.nRouteNo == PTZ_TRACK_CRUISE_NO ? tr("Recorded Patrol") : QString::fromStdString(c.strName);
            cmbPreset->addItem(PtzItemText(c.nRouteNo, strName), c.nRouteNo);
        }
    }
    PtzCheck(nRet);
    cmbPreset->setCurrentIndex(nSelectId < 0 ? -1 : cmbPreset->findData(nSelectId));
}

// If the guard cannot be read, the chooser stays empty and the radio buttons, mode and time keep
// what they showed.
void LiveWatchDlg::LoadGuard()
{
    cmbPreset->clear();
    CWatchBean oGuard;
    if (!PtzCheck(CServiceManager::GetInstance()->PtzGetGuard(m_lChnId, oGuard)))
        return;
    (oGuard.bEnable ? radButOn : radButOff)->setChecked(true);
    // A stored idle time of 0 is shown as 10, the lower end of the range given on the form.
    oTime->setText(QString::number(oGuard.nIdleTime == 0 ? 10 : oGuard.nIdleTime));
    // Three stored modes fold into two choices: 0 is preset, while 1 and 2 are both patrol, since
    // the recorded patrol sits in the patrol list. For another value, say 5, the enabled state and
    // time are already shown, but mode and target stay unselected or as they were.
    const int nMode = oGuard.nMode == 0 ? 0 : (oGuard.nMode == 1 || oGuard.nMode == 2) ? 1 : -1;
    if (nMode < 0)
        return;
    cmbMode->setCurrentIndex(cmbMode->findData(nMode));
    // Target 0 is taken as no target, so the first entry of the list is chosen. OnGetModeStatus()
    // reads the mode box, which is why its index is set before this.
    if (oGuard.nTargetId == 0) {
        OnGetModeStatus();
        return;
    }
    SetMode(nMode);
    FillChooser(nMode, oGuard.nTargetId);
}

void LiveWatchDlg::OnGetPresetList()
{
    // The chosen entry stays chosen by its id.
    const QVariant id = cmbPreset->currentData();
    // The id has to be read before this call, because FillChooser() clears the chooser and the
    // selection goes with it.
    FillChooser(0, id.isValid() ? id.toInt() : -1);
}

void LiveWatchDlg::OnGetCruiseList()
{
    const QVariant id = cmbPreset->currentData();
    FillChooser(1, id.isValid() ? id.toInt() : -1);
}

// The index is ignored and the mode comes from the item data, so LoadGuard() can call this without
// an argument. An empty list leaves nothing selected, which on_btnOk_clicked() then refuses.
void LiveWatchDlg::OnGetModeStatus(int)
{
    const int nMode = cmbMode->currentData().isValid() ? cmbMode->currentData().toInt() : 0;
    SetMode(nMode);
    FillChooser(nMode, -1);
    if (cmbPreset->count() > 0)
        cmbPreset->setCurrentIndex(0);
}

void LiveWatchDlg::on_btnOk_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    CWatchBean oGuard;
    oGuard.bEnable = radButOn->isChecked() ? 1 : 0;
    const int nMode = cmbMode->currentIndex() >= 0 ? cmbMode->currentData().toInt() : 0;
    m_nMode = nMode;
    // Checked whether the guard is being enabled or disabled, as the target id below comes from
    // the selected entry.
    if (cmbPreset->currentIndex() < 0) {
        PtzWarnNotice(nMode == 0 ? tr("Please set preset(s) first.")
                                 : tr("Please set preset patrol or recorded patrol first."));
        return;
    }
    // toInt() would turn an empty text into 0, which lies below the range.
    if (oTime->text().isEmpty()) {
        PtzWarnNotice(tr("Please enter the idle state time."));
        return;
    }
    oGuard.nTargetId = cmbPreset->currentData().toInt();
    // Reverses the folding in LoadGuard(): a preset is stored as mode 0, an ordinary route as 1,
    // and the entry numbered PTZ_TRACK_CRUISE_NO as 2.
    oGuard.nMode = nMode == 0 ? 0 : oGuard.nTargetId == PTZ_TRACK_CRUISE_NO ? 2 : 1;
    oGuard.nIdleTime = oTime->text().toInt();
    // When the store fails the dialog stays open with its entries, so the operator can try again.
    if (PtzCheck(CServiceManager::GetInstance()->PtzSetGuard(m_lChnId, oGuard)))
        accept();
}

void LiveWatchDlg::on_btnCancel_clicked()
{
    reject();
}
