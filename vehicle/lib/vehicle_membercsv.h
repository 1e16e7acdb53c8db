#pragma once
// The vehicle member file: one vehicle a line under a header row that names
// the columns, written as RFC 4180 CSV in UTF-8 with the byte order mark,
// with the photos in a "VehicleImage" folder beside it. The header texts
// and names are translated; a file is read whatever language wrote it.

#include "svc/vehicle/beans_vehicle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace VehicleMemberCsv {

enum Column {
    COL_PLATE = 0,
    COL_PLATE_COLOR = 1,
    COL_PLATE_TYPE = 2,
    COL_VEHICLE_TYPE = 3,   // read when a file has it, never written
    COL_VEHICLE_COLOR = 4,
    COL_IMAGE = 5,
    COL_COUNT = 6
};

// A photo of at most this many bytes is accepted.
constexpr qint64 kMaxPhotoBytes = 2097152;
// The line's own refusals: no plate number; a colour or plate type that
// is none of the template's names (MemberFiles::kPictureOutside is -3).
constexpr int kEmptyPlate = -2;
constexpr int kUnknownPlateColor = -4;
constexpr int kUnknownPlateType = -5;
constexpr int kUnknownVehicleColor = -6;
constexpr int kLongPlate = -7;
constexpr int kUnknownVehicleType = -8;

// The header text of a column in the display language; empty for other
// numbers. VehicleLibForm::GetTemplateColName gives it to every user of the
// member file. A header is read by the columns' titles in English, the
// display language or Chinese (the names in brackets may differ).
QString TranslatedColName(int nCol);
// The template's fields: the header of columns 0, 1, 2, 4 and 5 and an
// empty one, so each is followed by a comma; its bytes as written, after
// the byte order mark.
QStringList TemplateFields();
QByteArray TemplateBytes();
// The export's header fields (columns 0, 1, 2, 4, 5).
QStringList ExportHeader();
// A member's fields under ExportHeader: plate, the three names and the
// photo cell.
QStringList ExportFields(const CVehicleInfo& info, const QString& strPhotoCell);
// The photo cell of an exported photo file name.
QString PhotoCell(const QString& strFileName);
// The folder of the photos beside the file.
QString PhotoFolderName();

struct Rules;

// Where each column stands in a file's header; -1 absent. The cell rules
// of the columns, with the names of their codes, are made once per header.
struct Header
{
    int nPos[COL_COUNT] = {-1, -1, -1, -1, -1, -1};
    std::shared_ptr<const Rules> pRules;
    // A file without the plate column is not a member file.
    bool IsValid() const { return nPos[COL_PLATE] >= 0; }
};
Header ReadHeader(const QStringList& lstField);

// Every field empty or blank.
bool IsBlank(const QStringList& lstField);

// One data line into info (fields the file lacks keep their defaults);
// 0, or the code that refuses the line: a cell the rules refuse (kEmptyPlate,
// kLongPlate, SVC_ERR_INVALID_PARAM for a plate that begins with a formula
// sign, a colour or type of none of the names or codes, a control
// character, bytes that are no text), 2099 for a photo over 2 MiB, MemberFiles::kPictureOutside for
// a relative photo cell that leads out of the CSV's folder, 2145 for one
// that names no file.
// An absolute photo path is used as given; the service decides whether the
// bytes are a usable JPEG.
int ReadLine(const Header& header, const QStringList& lstField, const QString& strCsvDir, CVehicleInfo& info);
// The line's plate, colours and types alone, as ReadLine reads them (a cell
// it refuses leaves its field at the default): for a line that is listed
// without being added. 0, or the code of the first cell refused.
int ReadFields(const Header& header, const QStringList& lstField, CVehicleInfo& info);
// The reason shown for a line's code, also for the service's answers on a
// vehicle (2 a plate against the plate rules, 7 a plate the library holds).
QString CodeText(int nCode);

} // namespace VehicleMemberCsv
