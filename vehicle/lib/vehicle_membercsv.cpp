#include "vehicle/lib/vehicle_membercsv.h"

#include "framework/csv_writer.h"
#include "framework/member_files.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/vehicle_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Tr(const char* psz)
{
    return QCoreApplication::translate("VehicleLibForm", psz);
}

// "<title> (<name 0> <name 1> ... <name n-1>)".
QString Listed(const char* pszTitle, const char* pszEnglish, int nCount, QString (*fnText)(int), bool bEnglish)
{
    QStringList lst;
    for (int i = 0; i < nCount; ++i)
        lst << fnText(i);
    return (bEnglish ? QString::fromLatin1(pszEnglish) : Tr(pszTitle)) + QStringLiteral(" (")
        + lst.join(QLatin1Char(' ')) + QLatin1Char(')');
}

const char* const kPlate = QT_TRANSLATE_NOOP("VehicleLibForm", "Plate No.");
const char* const kPlateColor = QT_TRANSLATE_NOOP("VehicleLibForm", "Plate Color");
const char* const kPlateType = QT_TRANSLATE_NOOP("VehicleLibForm", "Plate Type");
const char* const kVehicleType = QT_TRANSLATE_NOOP("VehicleLibForm", "Vehicle Type");
const char* const kVehicleColor = QT_TRANSLATE_NOOP("VehicleLibForm", "Vehicle Color");
const char* const kImagePath = QT_TRANSLATE_NOOP("VehicleLibForm", "Image Path");

QString Name(int nCol, bool bEnglish)
{
    auto fixed = [bEnglish](const char* psz) { return bEnglish ? QString::fromLatin1(psz) : Tr(psz); };
    switch (nCol) {
    case VehicleMemberCsv::COL_PLATE:
        return fixed(kPlate);
    case VehicleMemberCsv::COL_PLATE_COLOR:
        return Listed(kPlateColor, kPlateColor, 20, &VehicleForm::PlateColorText, bEnglish);
    case VehicleMemberCsv::COL_PLATE_TYPE:
        return Listed(kPlateType, kPlateType, 23, &VehicleForm::PlateTypeText, bEnglish);
    case VehicleMemberCsv::COL_VEHICLE_TYPE:
        return Listed(kVehicleType, kVehicleType, 29, &VehicleForm::VehicleTypeText, bEnglish);
    case VehicleMemberCsv::COL_VEHICLE_COLOR:
        return Listed(kVehicleColor, kVehicleColor, 20, &VehicleForm::VehicleColorText, bEnglish);
    case VehicleMemberCsv::COL_IMAGE:
        return fixed(kImagePath);
    default:
        return QString();
    }
}

QString Field(const QStringList& lst, int nPos)
{
    return nPos >= 0 && nPos < lst.size() ? lst.at(nPos) : QString();
}

bool Has(const QStringList& lst, int nPos)
{
    return nPos >= 0 && nPos < lst.size();
}

} // namespace

namespace VehicleMemberCsv {

QString EnglishColName(int nCol)
{
    return nCol >= 0 && nCol < COL_COUNT ? Name(nCol, true) : QString();
}

QString TranslatedColName(int nCol)
{
    return nCol >= 0 && nCol < COL_COUNT ? Name(nCol, false) : QString();
}

QByteArray TemplateBytes()
{
    return CsvWriter::Bom()
        + CsvWriter::Line({VehicleLibForm::GetTemplateColName(COL_PLATE),
                           VehicleLibForm::GetTemplateColName(COL_PLATE_COLOR),
                           VehicleLibForm::GetTemplateColName(COL_PLATE_TYPE),
                           VehicleLibForm::GetTemplateColName(COL_VEHICLE_COLOR),
                           VehicleLibForm::GetTemplateColName(COL_IMAGE), QString()});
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
    for (int nCol = 0; nCol < COL_COUNT; ++nCol) {
        // The display language's header, or the English one.
        const QString strName = VehicleLibForm::GetTemplateColName(nCol);
        const QString strEnglish = EnglishColName(nCol);
        for (int i = 0; i < lstField.size(); ++i) {
            const QString strField = lstField.at(i).trimmed();
            if (strField == strName || strField == strEnglish) {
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

int ReadLine(const Header& header, const QStringList& lstField, const QString& strCsvDir, CVehicleInfo& info)
{
    if (Has(lstField, header.nPos[COL_PLATE]))
        info.strPlateNo = Field(lstField, header.nPos[COL_PLATE]).toStdString();
    // A name of no table is refused, not read as "Other"; an empty cell reads as "Other".
    int nRefused = 0;
    auto named = [&](int nCol, bool (*fnKnown)(const QString&), int nUnknown) {
        const QString strField = Field(lstField, header.nPos[nCol]);
        if (nRefused == 0 && !strField.isEmpty() && !fnKnown(strField))
            nRefused = nUnknown;
        return Has(lstField, header.nPos[nCol]) && (strField.isEmpty() || fnKnown(strField));
    };
    if (named(COL_PLATE_COLOR, &VehicleForm::IsColorName, kUnknownPlateColor))
        info.nPlateColor = VehicleForm::PlateColorCode(Field(lstField, header.nPos[COL_PLATE_COLOR]));
    if (named(COL_PLATE_TYPE, &VehicleForm::IsPlateTypeName, kUnknownPlateType))
        info.nPlateType = VehicleForm::PlateTypeCode(Field(lstField, header.nPos[COL_PLATE_TYPE]));
    if (named(COL_VEHICLE_COLOR, &VehicleForm::IsColorName, kUnknownVehicleColor))
        info.nVehicleColor = VehicleForm::VehicleColorCode(Field(lstField, header.nPos[COL_VEHICLE_COLOR]));
    if (QString::fromStdString(info.strPlateNo).trimmed().isEmpty())
        return kEmptyPlate;
    if (nRefused != 0)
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
        return 2099;
    if (!file.open(QIODevice::ReadOnly))
        return 2145;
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
    case MemberFiles::kPictureOutside:
        return MemberFiles::OutsideText();
    case SVC_ERR_INVALID_PARAM:
        return QCoreApplication::translate(
            "VehicleImportBackground", "Invalid plate number: at most 14 characters, without quotes, separators, formula signs or control characters.");
    case SVC_ERR_EXISTS:
        return QCoreApplication::translate("VehicleImportBackground", "The plate number already exists in this library.");
    default:
        return TxtErrCode::GetInstance()->GetErrText(nCode);
    }
}

} // namespace VehicleMemberCsv
