/*
 * Turns vehicle attribute codes into display texts and texts back into codes by way of fixed
 * tables. A code is the position of its text in the table, so the order of the entries is part of
 * the data format. The public functions only pick a table and a fallback; textOf and codeOf do the
 * lookup. The tables hold English source texts that are translated at each call, so the results
 * follow the language in force at that moment. The tables are never changed at run time.
 */
#include "recognition/common/vehicle_texts.h"

#include "framework/csv_cells.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Inserting or moving an entry shifts the codes after it: "Black" is 0, "Blue" is 4, "Other" is
// 19. QT_TRANSLATE_NOOP only marks a text for translation and leaves it in English; its context
// must match the one passed to translate in textOf and codeOf. "Other" must stay last, as codeOf
// returns the last position for an unknown text.
const char* const kColors[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Black"),          QT_TRANSLATE_NOOP("VehicleForm", "White"),
    QT_TRANSLATE_NOOP("VehicleForm", "Gray"),           QT_TRANSLATE_NOOP("VehicleForm", "Red"),
    QT_TRANSLATE_NOOP("VehicleForm", "Blue"),           QT_TRANSLATE_NOOP("VehicleForm", "Yellow"),
    QT_TRANSLATE_NOOP("VehicleForm", "Orange"),         QT_TRANSLATE_NOOP("VehicleForm", "Brown"),
    QT_TRANSLATE_NOOP("VehicleForm", "Green"),          QT_TRANSLATE_NOOP("VehicleForm", "Purple"),
    QT_TRANSLATE_NOOP("VehicleForm", "Cyan"),           QT_TRANSLATE_NOOP("VehicleForm", "Pink"),
    QT_TRANSLATE_NOOP("VehicleForm", "Transparent"),    QT_TRANSLATE_NOOP("VehicleForm", "Silvery White"),
    QT_TRANSLATE_NOOP("VehicleForm", "Dark"),           QT_TRANSLATE_NOOP("VehicleForm", "Light"),
    QT_TRANSLATE_NOOP("VehicleForm", "No Color"),       QT_TRANSLATE_NOOP("VehicleForm", "Yellow&Green"),
    QT_TRANSLATE_NOOP("VehicleForm", "Gradated Green"), QT_TRANSLATE_NOOP("VehicleForm", "Other"),
};

// Codes 0 to 22, again with "Other" last for codeOf.
const char* const kPlateTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Embassy Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Consulate Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Common Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Embassy Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Consulate Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Low Speed Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Tractor Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Trailer Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Coach Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Coach Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Police Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Police Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Hong Kong) Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Macau) Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Armed Police Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Military Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Other"),
};

// Codes 0 to 28. Here "Unknown" (28) follows "Other" (27), so codeOf would answer an unknown text
// with "Unknown"; no function passes it this table.
const char* const kVehicleTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "3-Wheel Vehicle"),   QT_TRANSLATE_NOOP("VehicleForm", "Bus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle"),     QT_TRANSLATE_NOOP("VehicleForm", "Mid-size Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle"),     QT_TRANSLATE_NOOP("VehicleForm", "2-wheel Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Motorcycle"),        QT_TRANSLATE_NOOP("VehicleForm", "Tractor"),
    QT_TRANSLATE_NOOP("VehicleForm", "Farm Truck"),        QT_TRANSLATE_NOOP("VehicleForm", "Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "SUV"),               QT_TRANSLATE_NOOP("VehicleForm", "Minibus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Van"),               QT_TRANSLATE_NOOP("VehicleForm", "Medium car"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Bus"),         QT_TRANSLATE_NOOP("VehicleForm", "Large Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Pickup"),            QT_TRANSLATE_NOOP("VehicleForm", "MPV"),
    QT_TRANSLATE_NOOP("VehicleForm", "Roadster"),          QT_TRANSLATE_NOOP("VehicleForm", "Mini Car"),
    QT_TRANSLATE_NOOP("VehicleForm", "Two-box Sedan"),     QT_TRANSLATE_NOOP("VehicleForm", "Three-box Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light Bus"),         QT_TRANSLATE_NOOP("VehicleForm", "Medium Duty Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Trailer"),           QT_TRANSLATE_NOOP("VehicleForm", "Tanker"),
    QT_TRANSLATE_NOOP("VehicleForm", "Street Sprinkler"),  QT_TRANSLATE_NOOP("VehicleForm", "Other"),
    QT_TRANSLATE_NOOP("VehicleForm", "Unknown"),
};

// Codes 0 to 5. There is no "Other" entry, yet MonitorReasonText answers with that word from code
// 6 on.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "All"),               QT_TRANSLATE_NOOP("VehicleForm", "Robbed Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Stolen Vehicle"),    QT_TRANSLATE_NOOP("VehicleForm", "Suspect Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Traffic Violation"), QT_TRANSLATE_NOOP("VehicleForm", "Emergency Control"),
};

const char* const kAlarmTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Match Alarm"),
    QT_TRANSLATE_NOOP("VehicleForm", "Not Match Alarm"),
};

// The fallback text, kept apart from the tables so that it does not depend on where, or whether, a
// table holds "Other".
const char kOther[] = QT_TRANSLATE_NOOP("VehicleForm", "Other");

// N is deduced from the array, so the bound follows the table when entries are added. For kColors,
// code 4 gives "Blue", while 20 and -1 (4294967295 as unsigned) both give the fallback.
template <size_t N>
QString textOf(const char* const (&table)[N], int code, const char* fallback)
{
    // Compared unsigned: a negative code is out of range too.
    if (static_cast<unsigned>(code) < N)
        return QCoreApplication::translate("VehicleForm", table[code]);
    // A null fallback means an empty string for codes outside the table.
    return fallback ? QCoreApplication::translate("VehicleForm", fallback) : QString();
}

// The first entry but the last whose translated text equals text; else the last.
template <size_t N>
int codeOf(const char* const (&table)[N], const QString& text)
{
    // The whole table is tried in the current language before any English text, so a translated
    // match wins over an English one. The comparison is exact: case and surrounding blanks count.
    for (size_t i = 0; i + 1 < N; ++i)
        if (QCoreApplication::translate("VehicleForm", table[i]) == text)
            return int(i);
    // An English file read under another language.
    for (size_t i = 0; i + 1 < N; ++i)
        if (QLatin1String(table[i]) == text)
            return int(i);
    // Reached for the last entry's own text as well, which is why the loops can leave it out.
    return int(N - 1);
}

} // namespace

QString VehicleTexts::PlateColorText(int code)
{
    return textOf(kColors, code, kOther);
}

QString VehicleTexts::VehicleColorText(int code)
{
    // Vehicles and plates share one color table, so a code means the same color for both.
    return textOf(kColors, code, kOther);
}

QString VehicleTexts::PlateTypeText(int code)
{
    return textOf(kPlateTypes, code, kOther);
}

QString VehicleTexts::VehicleTypeText(int code)
{
    // A code outside the table reads as "Other", not as the table's last entry "Unknown".
    return textOf(kVehicleTypes, code, kOther);
}

QString VehicleTexts::MonitorReasonText(int code)
{
    return textOf(kReasons, code, kOther);
}

QString VehicleTexts::AlarmTypeText(int code)
{
    // No fallback: a code other than 0 or 1 gives an empty text rather than naming an alarm type.
    return textOf(kAlarmTypes, code, nullptr);
}

QString VehicleTexts::SpeedUnitText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("km/h");
    case 1: return QStringLiteral("mph");
    default: return QString();
    }
}

int VehicleTexts::PlateColorCode(const QString& text)
{
    // The reverse of PlateColorText: the text of code 4 gives 4 again, and an empty or unknown
    // text gives 19.
    return codeOf(kColors, text);
}

int VehicleTexts::PlateTypeCode(const QString& text)
{
    // An unknown text gives 22, the position of "Other".
    return codeOf(kPlateTypes, text);
}

int VehicleTexts::VehicleColorCode(const QString& text)
{
    return codeOf(kColors, text);
}


CsvNames VehicleTexts::ColorNames()
{
    // The count is taken from the array itself, so a new color reaches the import without a change
    // here.
    return CsvNames("VehicleForm", kColors, int(std::size(kColors)));
}

CsvNames VehicleTexts::PlateTypeNames()
{
    return CsvNames("VehicleForm", kPlateTypes, int(std::size(kPlateTypes)));
}

CsvNames VehicleTexts::VehicleTypeNames()
{
    // "Other" comes before "Unknown" at the end of the table.
    return CsvNames("VehicleForm", kVehicleTypes, int(std::size(kVehicleTypes)), int(std::size(kVehicleTypes)) - 2);
}
