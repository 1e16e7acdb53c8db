/*
 * Splits a plate number over two widgets and joins it again. InitPlate decides the mode, fills the
 * combo and sets the limits of the edit; it ends in Clear, so a number already entered is lost.
 * SetPlateNo and GetPlateNo are the two directions of the split. With m_bFreeFormat set the edit
 * alone holds the number; otherwise slotComboxIndexChanged keeps the edit's length in step with
 * the combo.
 */
#include "recognition/common/vehicle_plate.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <list>

namespace {

constexpr int kFirstEntryLength = 7;
constexpr int kProvinceLength = 6;

} // namespace

VehiclePlate::VehiclePlate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehiclePlate"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("comb_Type"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit_vehicleId"));
    row->addWidget(m_combo);
    row->addWidget(m_edit, 1);
    outer->addLayout(row);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehiclePlate::slotComboxIndexChanged);
    InitPlate(false);
}

void VehiclePlate::InitPlate(bool showAll)
{
    if (!qobject_cast<QListView*>(m_combo->view()))
        m_combo->setView(new QListView(this));
    m_bShowAll = showAll;
    std::list<std::string> provinces;
    CServiceManager* svc = CServiceManager::GetInstance();
    // A failed call is shown but does not end the setup: the combo gets whatever the list holds,
    // and the mode is still set.
    const int rc = svc->VehicleGetPlateProvince(provinces);
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
    {
        // Refilling would fire currentIndexChanged for passing states; Clear below runs the slot
        // once with the final index.
        const QSignalBlocker block(m_combo);
        m_combo->clear();
        if (m_bShowAll)
            m_combo->addItem(tr("All"), QVariant());
        for (const std::string& p : provinces)
            m_combo->addItem(QString::fromStdString(p));
    }
    CDeviceVerInfo version;
    svc->GetDevVersion(version);
    // Set before Clear, because the slot leaves the edit's length alone in free format and
    // kFreeLength has to stay.
    m_bFreeFormat = version.nInternational != 0;
    if (m_bFreeFormat) {
        m_combo->hide();
        m_edit->setValidator(nullptr);
        m_edit->setStyleSheet(QString());
        m_edit->setMaxLength(VehiclePlate::kFreeLength);
    } else {
        m_combo->show();
        m_edit->setMaxLength(kFirstEntryLength);
        // Lower case passes the validator and is raised in GetPlateNo. The edit is made the parent
        // because setValidator takes no ownership.
        m_edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^[0-9A-Z]{0,7}$"), QRegularExpression::CaseInsensitiveOption),
            m_edit));
        m_edit->setStyleSheet(QStringLiteral("text-transform: uppercase"));
    }
    // A search finds every plate holding what is typed: no wildcard to type.
    m_edit->setPlaceholderText(m_bShowAll ? tr("Any part of the plate") : QString());
    m_edit->setToolTip(m_bShowAll ? tr("Finds every plate that contains what you type; no * is needed.") : QString());
    Clear();
}

void VehiclePlate::GetPlateNo(std::string& plate) const
{
    const int index = m_combo->currentIndex();
    if (index < 0)
        return;
    if (m_bFreeFormat) {
        plate = m_edit->text().toStdString();
        return;
    }
    const QString rest = m_edit->text().toUpper();
    // Under "All" the typed text is the whole result: "b12" gives "B12" with no province in front.
    if (m_bShowAll && index == 0)
        plate = rest.toStdString();
    else
        plate = (m_combo->currentText() + rest).toStdString();
}

bool VehiclePlate::IsEmpty() const
{
    return m_edit->text().isEmpty();
}

void VehiclePlate::Clear()
{
    m_edit->clear();
    if (m_combo->count() > 0)
        m_combo->setCurrentIndex(0);
    // setCurrentIndex emits nothing when the index is 0 already, so the slot is called by hand.
    slotComboxIndexChanged(m_combo->currentIndex());
}

void VehiclePlate::SetEditable(bool editable)
{
    // Editing comes back with true as well.
    m_combo->setEnabled(editable);
    m_combo->setStyleSheet(editable ? QString() : QStringLiteral("QComboBox{background-color:#FFFFFF;color:#000000;}"));
    m_edit->setReadOnly(!editable);
}

void VehiclePlate::SetPlateNo(const std::string& plate)
{
    const QString text = QString::fromStdString(plate);
    if (m_bFreeFormat) {
        m_edit->setText(text);
        return;
    }
    const int found = text.isEmpty() ? -1 : m_combo->findText(text.left(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The combo goes first, since its slot sets the limit that setText then cuts to. A province
    // followed by "B12345" selects the province and leaves six characters, exactly
    // kProvinceLength.
    if (found >= 0)
        m_combo->setCurrentIndex(found);
    m_edit->setText(text.mid(1));
}

void VehiclePlate::slotComboxIndexChanged(int index)
{
    if (m_bFreeFormat)
        return;
    // Entry 0 and an empty combo (-1) allow 7 characters, later entries 6.
    m_edit->setMaxLength(index <= 0 ? kFirstEntryLength : kProvinceLength);
}
