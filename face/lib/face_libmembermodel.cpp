#include "face/lib/face_libmembermodel.h"

#include "face/face_texts.h"
#include "svc/commonutil.h"

#include <QPixmap>
#include <QTableView>

FaceLibMemeberModel::FaceLibMemeberModel(QAbstractItemView* pView, QList<CFaceInfo>* pMembers, QObject* parent)
    : ModelEx(pView, parent)
    , m_pMembers(pMembers)
{
    InitHeader();
    connect(this, &ModelEx::changePos, this, &FaceLibMemeberModel::OnChangePos);
}

void FaceLibMemeberModel::InitHeader()
{
    m_lstHeader = QStringList{QStringLiteral("√"),     tr("Name"),     tr("Gender"),  tr("Date of Birth"),
                              tr("Nationality"),       tr("Province"), tr("City"),    tr("ID Type"),
                              tr("ID No."),            tr("Status"),   tr("Operation")};
}

int FaceLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pMembers)
        return 0;
    return m_pMembers->size();
}

int FaceLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant FaceLibMemeberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pMembers || index.row() < 0 || index.row() >= m_pMembers->size())
        return QVariant();
    const CFaceInfo& face = m_pMembers->at(index.row());
    const bool bInUse = face.m_nMonitor != 0;
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(face.m_lFaceId);
    if (role == Qt::TextAlignmentRole && !(index.column() == COL_STATUS && bInUse))
        return static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK)
        return m_lstChecked.contains(face.m_lFaceId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DecorationRole && index.column() == COL_STATUS && bInUse) {
        static const QPixmap s_arm(QStringLiteral(":/pic/button/arm_normal.png"));
        return s_arm;
    }
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case COL_CHECK:
        return QString();
    case COL_NAME:
        return QString::fromStdString(face.m_strName);
    case COL_GENDER:
        return FaceLibTexts::GenderText(face.m_nGender);
    case COL_BIRTH: {
        const QDate date = CCommonUtil::GetDateByStr(QString::fromStdString(face.m_strBirthday));
        return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    }
    case COL_NATION:
        return QString::fromStdString(face.m_strNationality);
    case COL_PROVINCE:
        return QString::fromStdString(face.m_strProvince);
    case COL_CITY:
        return QString::fromStdString(face.m_strCity);
    case COL_ID_TYPE:
        return FaceLibTexts::IdTypeText(face.m_nIdType);
    case COL_ID_NO:
        return QString::fromStdString(face.m_strIdNo);
    case COL_STATUS:
        return bInUse ? tr("In Use") : tr("Not In Use");
    default:
        return QVariant();
    }
}

bool FaceLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK && m_pMembers && index.row() < m_pMembers->size()) {
        const qint64 lId = m_pMembers->at(index.row()).m_lFaceId;
        if (value.toInt() == Qt::Unchecked)
            m_lstChecked.removeOne(lId);
        else
            m_lstChecked.append(lId);
        emit dataChanged(index, index);
    }
    return true;
}

void FaceLibMemeberModel::CheckAll()
{
    const int nMembers = m_pMembers ? m_pMembers->size() : 0;
    if (m_lstChecked.size() == nMembers) {
        m_lstChecked.clear();
    } else {
        m_lstChecked.clear();
        auto* pTable = qobject_cast<QTableView*>(m_pView.data());
        for (int i = 0; i < nMembers; ++i) {
            if (!pTable || !pTable->isRowHidden(i))
                m_lstChecked.append(m_pMembers->at(i).m_lFaceId);
        }
    }
    Refresh();
}

void FaceLibMemeberModel::OnChangePos(int i, int j)
{
    if (m_pMembers && i >= 0 && j >= 0 && i < m_pMembers->size() && j < m_pMembers->size())
        m_pMembers->swapItemsAt(i, j);
}
