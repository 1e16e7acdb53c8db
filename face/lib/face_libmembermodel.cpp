/*
 * Supplies the face member table with its titles and cell texts by reading a list that belongs to
 * the caller. MemberTableModel asks for members by row through the overrides, and MemberText turns
 * one field into display text.
 */
#include "face/lib/face_libmembermodel.h"

#include "recognition/common/face_texts.h"
#include "framework/date_text.h"
#include "svc/commonutil.h"

// Only the pointer is kept, so the list must outlive the model, and changes to it show in the next
// read.
FaceLibMemeberModel::FaceLibMemeberModel(QAbstractItemView* pView, QList<CFaceInfo>* pMembers, QObject* parent)
    : MemberTableModel(pView, COL_STATUS, COL_COUNT, parent)
    , m_pMembers(pMembers)
{
    InitHeader();
}

void FaceLibMemeberModel::InitHeader()
{
    // The titles stand in the order of the COL_ values; a new column needs its place in both.
    m_lstHeader = QStringList{QStringLiteral("√"),     tr("Name"),     tr("Gender"),  tr("Date of Birth"),
                              tr("Nationality"),       tr("Province"), tr("City"),    tr("ID Type"),
                              tr("ID No."),            tr("Status"),   tr("Operation")};
}

// Expects a list and a valid row, as neither is checked here. The check and operation columns have
// no text and get an empty QVariant.
QVariant FaceLibMemeberModel::MemberText(int nRow, int nCol) const
{
    const CFaceInfo& face = m_pMembers->at(nRow);
    switch (nCol) {
    case COL_NAME:
        return QString::fromStdString(face.m_strName);
    case COL_GENDER:
        return FaceLibTexts::GenderText(face.m_nGender);
    case COL_BIRTH:
        return DateText::Birthday(face.m_strBirthday);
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
        return MemberInUse(nRow) ? tr("In Use") : tr("Not In Use");
    default:
        return QVariant();
    }
}
