#pragma once
// The texts of the attribute codes of structured snapshots (faces, persons,
// non-motor vehicles, vehicles), translated in the context
// "MixDetectionForm". The page class derives from MixDetectionTexts, so the
// callers read MixDetectionForm::AgeGroupText and so on; pages below the page
// itself call MixDetectionTexts directly. A code outside a table reads
// "Unknown".

#include <QString>

class MixDetectionTexts
{
public:
    static QString AgeGroupText(int code);
    static QString NationText(int code);
    static QString YesNoText(int code);
    static QString GlassesText(int code);
    static QString SleeveText(int code);
    static QString TrousersText(int code);
    static QString OrientationText(int code);
    static QString ShoesText(int code);
    static QString HairText(int code);
    // 0 is "No" (no bag): the one table without an "Unknown" code.
    static QString BagText(int code);
    static QString DirectionText(int code);
    static QString NonMotorTypeText(int code);
    static QString SpeedText(int code);
    // Clothing and vehicle colours, 0 to 20.
    static QString ColorText(int code);

    // "<colour> <sleeve>" and "<colour> <lower garment>".
    static QString UpperGarmentText(int upperColor, int sleeve);
    static QString LowerGarmentText(int lowerColor, int trousers);
};
