#include "mixed/mix_texts.h"
#include "svc/mixed/beans_mixed.h"

#include <QCoreApplication>

namespace {

const char* const kContext = "MixDetectionForm";

template <int N>
QString textOf(const char* const (&table)[N], int code)
{
    if (code < 0 || code >= N)
        return QCoreApplication::translate(kContext, "Unknown");
    return QCoreApplication::translate(kContext, table[code]);
}

const char* const kAgeGroups[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),   QT_TRANSLATE_NOOP("MixDetectionForm", "Child"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Teenager"),  QT_TRANSLATE_NOOP("MixDetectionForm", "Youth"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Middle Age"), QT_TRANSLATE_NOOP("MixDetectionForm", "Senior")};

const char* const kNations[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),
                                QT_TRANSLATE_NOOP("MixDetectionForm", "Uygur"),
                                QT_TRANSLATE_NOOP("MixDetectionForm", "Other")};

const char* const kYesNo[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),
                              QT_TRANSLATE_NOOP("MixDetectionForm", "No"),
                              QT_TRANSLATE_NOOP("MixDetectionForm", "Yes")};

const char* const kGlasses[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"), QT_TRANSLATE_NOOP("MixDetectionForm", "Common Glasses"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Sunglasses"), QT_TRANSLATE_NOOP("MixDetectionForm", "Other")};

const char* const kSleeves[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),
                                QT_TRANSLATE_NOOP("MixDetectionForm", "Short Sleeve"),
                                QT_TRANSLATE_NOOP("MixDetectionForm", "Long Sleeve")};

const char* const kTrousers[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),
                                 QT_TRANSLATE_NOOP("MixDetectionForm", "Shorts"),
                                 QT_TRANSLATE_NOOP("MixDetectionForm", "Trousers")};

const char* const kOrientations[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"), QT_TRANSLATE_NOOP("MixDetectionForm", "Front"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Side"), QT_TRANSLATE_NOOP("MixDetectionForm", "Back")};

const char* const kShoes[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),
                              QT_TRANSLATE_NOOP("MixDetectionForm", "Boots"),
                              QT_TRANSLATE_NOOP("MixDetectionForm", "Ordinary Shoes")};

const char* const kHair[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Long Hair"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Short Hair")};

const char* const kBags[] = {QT_TRANSLATE_NOOP("MixDetectionForm", "No"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Handbag"),
                             QT_TRANSLATE_NOOP("MixDetectionForm", "Backpack")};

const char* const kDirections[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),     QT_TRANSLATE_NOOP("MixDetectionForm", "Motionless"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Upward"),      QT_TRANSLATE_NOOP("MixDetectionForm", "Downward"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Leftward"),    QT_TRANSLATE_NOOP("MixDetectionForm", "Rightward"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Upper Left"),  QT_TRANSLATE_NOOP("MixDetectionForm", "Lower Left"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Upper Right"), QT_TRANSLATE_NOOP("MixDetectionForm", "Lower Right")};

const char* const kNonMotorTypes[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),         QT_TRANSLATE_NOOP("MixDetectionForm", "Bicycle"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "3-wheel Vehicle"), QT_TRANSLATE_NOOP("MixDetectionForm", "Motorcycle"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Electric Scooter"), QT_TRANSLATE_NOOP("MixDetectionForm", "2-wheel Vehicle")};

const char* const kSpeeds[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"), QT_TRANSLATE_NOOP("MixDetectionForm", "Motionless"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Slow"), QT_TRANSLATE_NOOP("MixDetectionForm", "Moderate"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Fast")};

const char* const kColors[] = {
    QT_TRANSLATE_NOOP("MixDetectionForm", "Unknown"),        QT_TRANSLATE_NOOP("MixDetectionForm", "Black"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "White"),          QT_TRANSLATE_NOOP("MixDetectionForm", "Gray"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Red"),            QT_TRANSLATE_NOOP("MixDetectionForm", "Blue"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Yellow"),         QT_TRANSLATE_NOOP("MixDetectionForm", "Orange"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Brown"),          QT_TRANSLATE_NOOP("MixDetectionForm", "Green"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Purple"),         QT_TRANSLATE_NOOP("MixDetectionForm", "Cyan"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Pink"),           QT_TRANSLATE_NOOP("MixDetectionForm", "Transparent"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Silvery White"),  QT_TRANSLATE_NOOP("MixDetectionForm", "Dark"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Light"),          QT_TRANSLATE_NOOP("MixDetectionForm", "No Color"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Yellow&Green"),   QT_TRANSLATE_NOOP("MixDetectionForm", "Gradated Green"),
    QT_TRANSLATE_NOOP("MixDetectionForm", "Other")};

} // namespace

QString MixDetectionTexts::AgeGroupText(int code) { return textOf(kAgeGroups, code); }
QString MixDetectionTexts::NationText(int code) { return textOf(kNations, code); }
QString MixDetectionTexts::YesNoText(int code) { return textOf(kYesNo, code); }
QString MixDetectionTexts::GlassesText(int code) { return textOf(kGlasses, code); }
QString MixDetectionTexts::SleeveText(int code) { return textOf(kSleeves, code); }
QString MixDetectionTexts::TrousersText(int code) { return textOf(kTrousers, code); }
QString MixDetectionTexts::OrientationText(int code) { return textOf(kOrientations, code); }
QString MixDetectionTexts::ShoesText(int code) { return textOf(kShoes, code); }
QString MixDetectionTexts::HairText(int code) { return textOf(kHair, code); }
QString MixDetectionTexts::BagText(int code) { return textOf(kBags, code); }
QString MixDetectionTexts::DirectionText(int code) { return textOf(kDirections, code); }
QString MixDetectionTexts::NonMotorTypeText(int code) { return textOf(kNonMotorTypes, code); }
QString MixDetectionTexts::SpeedText(int code) { return textOf(kSpeeds, code); }
QString MixDetectionTexts::ColorText(int code) { return textOf(kColors, code); }

QString MixDetectionTexts::UpperGarmentText(int upperColor, int sleeve)
{
    return ColorText(upperColor) + QLatin1Char(' ') + SleeveText(sleeve);
}

QString MixDetectionTexts::LowerGarmentText(int lowerColor, int trousers)
{
    return ColorText(lowerColor) + QLatin1Char(' ') + TrousersText(trousers);
}
