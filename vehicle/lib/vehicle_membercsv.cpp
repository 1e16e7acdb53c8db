#include "vehicle/lib/vehicle_membercsv.h"

#include "framework/csv_cells.h"
#include "framework/csv_writer.h"
#include "framework/member_files.h"
#include "framework/txt_errcode.h"
#include "recognition/common/vehicle_plate.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/vehicle_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

QString Tr(const char* psz)
{
    return QCoreApplication::translate("VehicleLibForm", psz);
}

// "<title> (<name 0> <name 1> ... <name n-1>)".
QString Listed(const char* pszTitle, int nCount, QString (*fnText)(int))
{
    QStringList lst;
    for (int i = 0; i < nCount; ++i)
        lst << fnText(i);
    return Tr(pszTitle) + QStringLiteral(" (") + lst.join(QLatin1Char(' ')) + QLatin1Char(')');
}

const char* const kPlate = QT_TRANSLATE_NOOP("VehicleLibForm", "Plate No.");
const char* const kPlateColor = QT_TRANSLATE_NOOP("VehicleLibForm", "Plate Color");
const char* const kPlateType = QT_TRANSLATE_NOOP("VehicleLibForm", "Plate Type");
const char* const kVehicleType = QT_TRANSLATE_NOOP("VehicleLibForm", "Vehicle Type");
const char* const kVehicleColor = QT_TRANSLATE_NOOP("VehicleLibForm", "Vehicle Color");
const char* const kImagePath = QT_TRANSLATE_NOOP("VehicleLibForm", "Image Path");
const char* const kTitles[VehicleMemberCsv::COL_COUNT] = {kPlate,       kPlateColor,   kPlateType,
                                                          kVehicleType, kVehicleColor, kImagePath};

QString Name(int nCol)
{
    switch (nCol) {
    case VehicleMemberCsv::COL_PLATE_COLOR:
        return Listed(kPlateColor, 20, &VehicleForm::PlateColorText);
    case VehicleMemberCsv::COL_PLATE_TYPE:
        return Listed(kPlateType, 23, &VehicleForm::PlateTypeText);
    case VehicleMemberCsv::COL_VEHICLE_TYPE:
        return Listed(kVehicleType, 29, &VehicleForm::VehicleTypeText);
    case VehicleMemberCsv::COL_VEHICLE_COLOR:
        return Listed(kVehicleColor, 20, &VehicleForm::VehicleColorText);
    default:
        return Tr(kTitles[nCol]);
    }
}

// The title of a header field: its text before the names in brackets.
QString Title(const QString& strField)
{
    const int nBracket = strField.indexOf(QLatin1Char('('));
    return (nBracket < 0 ? strField : strField.left(nBracket)).trimmed();
}

QString Field(const QStringList& lst, int nPos)
{
    return nPos >= 0 && nPos < lst.size() ? lst.at(nPos) : QString();
}

bool Has(const QStringList& lst, int nPos)
{
    return nPos >= 0 && nPos < lst.size();
}

// The cell rules, by column number; the names come with each header.
const CsvCells::Column kColumns[VehicleMemberCsv::COL_COUNT] = {
    {"VehicleLibForm", kPlate, VehiclePlate::kFreeLength, true, nullptr, VehicleMemberCsv::kEmptyPlate,
     VehicleMemberCsv::kLongPlate, 0, true, SVC_ERR_INVALID_PARAM},
    {"VehicleLibForm", kPlateColor, CsvCells::kLineMax, false, nullptr, 0, 0, VehicleMemberCsv::kUnknownPlateColor},
    {"VehicleLibForm", kPlateType, CsvCells::kLineMax, false, nullptr, 0, 0, VehicleMemberCsv::kUnknownPlateType},
    {"VehicleLibForm", kVehicleType, CsvCells::kLineMax, false, nullptr, 0, 0,
     VehicleMemberCsv::kUnknownVehicleType},
    {"VehicleLibForm", kVehicleColor, CsvCells::kLineMax, false, nullptr, 0, 0,
     VehicleMemberCsv::kUnknownVehicleColor},
    {"VehicleLibForm", kImagePath, CsvCells::kLineMax, false, nullptr, 0, 0, 0},
};

} // namespace

struct VehicleMemberCsv::Rules
{
    Rules()
        : oColors(VehicleForm::ColorNames()), oPlateTypes(VehicleForm::PlateTypeNames()),
          oVehicleTypes(VehicleForm::VehicleTypeNames())
    {
        std::copy(std::begin(kColumns), std::end(kColumns), std::begin(aColumn));
        aColumn[COL_PLATE_COLOR].pNames = &oColors;
        aColumn[COL_PLATE_TYPE].pNames = &oPlateTypes;
        aColumn[COL_VEHICLE_TYPE].pNames = &oVehicleTypes;
        aColumn[COL_VEHICLE_COLOR].pNames = &oColors;
    }
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

    CsvNames oColors;
    CsvNames oPlateTypes;
    CsvNames oVehicleTypes;
    CsvCells::Column aColumn[COL_COUNT];
};

namespace VehicleMemberCsv {

QString TranslatedColName(int nCol)
{
    return nCol >= 0 && nCol < COL_COUNT ? Name(nCol) : QString();
}

QStringList TemplateFields()
{
    return ExportHeader() << QString();
}

QByteArray TemplateBytes()
{
    return CsvWriter::Bom() + CsvWriter::Line(TemplateFields());
}

QStringList ExportHeader()
{
    return {VehicleLibForm::GetTemplateColName(COL_PLATE), VehicleLibForm::GetTemplateColName(COL_PLATE_COLOR),
            VehicleLibForm::GetTemplateColName(COL_PLATE_TYPE), VehicleLibForm::GetTemplateColName(COL_VEHICLE_COLOR),
            VehicleLibForm::GetTemplateColName(COL_IMAGE)};
}

QStringList ExportFields(const CVehicleInfo& info, const QString& strPhotoCell)
{
    return {QString::fromStdString(info.strPlateNo), VehicleForm::PlateColorText(info.nPlateColor),
            VehicleForm::PlateTypeText(info.nPlateType), VehicleForm::VehicleColorText(info.nVehicleColor),
            strPhotoCell};
}

QString PhotoFolderName()
{
    return QStringLiteral("VehicleImage");
}

QString PhotoCell(const QString& strFileName)
{
    return PhotoFolderName() + QDir::separator() + strFileName;
}

Header ReadHeader(const QStringList& lstField)
{
    Header header;
    header.pRules = std::make_shared<const Rules>();
    // A column by its title in English, the display language or Chinese,
    // whatever names its brackets list.
    QStringList lstTitle;
    for (const QString& strField : lstField)
        lstTitle << Title(strField);
    for (int nCol = 0; nCol < COL_COUNT; ++nCol) {
        const QString strChinese = CsvNames::Chinese("VehicleLibForm", kTitles[nCol]);
        for (int i = 0; i < lstTitle.size(); ++i) {
            const QString& strTitle = lstTitle.at(i);
            if (strTitle == QLatin1String(kTitles[nCol]) || strTitle == Tr(kTitles[nCol])
                || (!strChinese.isEmpty() && strTitle == strChinese)) {
                header.nPos[nCol] = i;
                break;
            }
        }
    }
    return header;
}

bool IsBlank(const QStringList& lstField)
{
    for (const QString& str : lstField) {
        if (!str.trimmed().isEmpty())
            return false;
    }
    return true;
}

int ReadFields(const Header& header, const QStringList& lstField, CVehicleInfo& info)
{
    const std::shared_ptr<const Rules> pRules = header.pRules ? header.pRules : std::make_shared<const Rules>();
    // Every cell the file has is checked; the first refusal is the line's.
    // The cells read are kept, so a refused line shows them.
    int nRefused = 0;
    for (int nCol = 0; nCol < COL_COUNT; ++nCol) {
        const int nPos = header.nPos[nCol];
        if (!Has(lstField, nPos))
            continue;
        const QString& strCell = lstField.at(nPos);
        int nCode = -1;
        const int nCheck = CsvCells::Check(pRules->aColumn[nCol], nCol, strCell, &nCode);
        if (nRefused == 0)
            nRefused = nCheck;
        switch (nCol) {
        case COL_PLATE:
            info.strPlateNo = strCell.toStdString();
            break;
        case COL_PLATE_COLOR:
            if (nCode >= 0)
                info.nPlateColor = nCode;
            break;
        case COL_PLATE_TYPE:
            if (nCode >= 0)
                info.nPlateType = nCode;
            break;
        case COL_VEHICLE_TYPE:
            if (nCode >= 0)
                info.nVehicleType = nCode;
            break;
        case COL_VEHICLE_COLOR:
            if (nCode >= 0)
                info.nVehicleColor = nCode;
            break;
        default:
            break;
        }
    }
    return nRefused;
}

int ReadLine(const Header& header, const QStringList& lstField, const QString& strCsvDir, CVehicleInfo& info)
{
    if (const int nRefused = ReadFields(header, lstField, info))
        return nRefused;
    const QString strCell = Field(lstField, header.nPos[COL_IMAGE]).trimmed();
    if (strCell.isEmpty())
        return 0;
    QString strPath;
    if (const int nCode = MemberFiles::ResolvePicture(strCell, strCsvDir, strPath))
        return nCode;
    QString strName = strCell;
    strName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    info.strPicName = strName.mid(strName.lastIndexOf(QLatin1Char('/')) + 1);
    QFile file(strPath);
    // The size first: an oversized file is never read.
    if (QFileInfo(strPath).size() > kMaxPhotoBytes)
        return SVC_ERR_PICTURE_SIZE;
    if (!file.open(QIODevice::ReadOnly))
        return SVC_ERR_IMAGE_NOT_EXIST;
    info.baPicData = file.readAll();
    return 0;
}

QString CodeText(int nCode)
{
    switch (nCode) {
    case kEmptyPlate:
        return QCoreApplication::translate("VehicleImportBackground", "The vehicle plate number must not be empty.");
    case kUnknownPlateColor:
        return QCoreApplication::translate("VehicleImportBackground", "Unknown plate color: use a name of the template's header.");
    case kUnknownPlateType:
        return QCoreApplication::translate("VehicleImportBackground", "Unknown plate type: use a name of the template's header.");
    case kUnknownVehicleColor:
        return QCoreApplication::translate("VehicleImportBackground", "Unknown vehicle color: use a name of the template's header.");
    case kUnknownVehicleType:
        return QCoreApplication::translate("VehicleImportBackground", "Unknown vehicle type: use a vehicle type name or its code.");
    case kLongPlate:
        return QCoreApplication::translate("VehicleImportBackground", "The plate number may have at most %1 characters.")
            .arg(VehiclePlate::kFreeLength);
    case MemberFiles::kPictureOutside:
        return MemberFiles::OutsideText();
    case SVC_ERR_INVALID_PARAM:
        return QCoreApplication::translate(
            "VehicleImportBackground", "Invalid plate number: at most 14 characters, without quotes, separators, formula signs or control characters.");
    case SVC_ERR_EXISTS:
        return QCoreApplication::translate("VehicleImportBackground", "The plate number already exists in this library.");
    default:
        if (CsvCells::IsCode(nCode))
            return CsvCells::Reason(kColumns, COL_COUNT, nCode);
        return TxtErrCode::GetInstance()->GetErrText(nCode);
    }
}

} // namespace VehicleMemberCsv
