#pragma once
// The texts every face page shares: gender and ID type codes, the member
// CSV headers and the custom attribute labels, translated in the context
// "FaceLibForm". The member page class derives from FaceLibTexts, so the
// helpers read FaceLibForm::GenderText and so on.

#include <QString>

class FaceLibTexts
{
public:
    // 0 "Unidentified", 1 "Male", 2 "Female"; any other code "Unidentified".
    static QString GenderText(int nGender);
    // 0 "ID Card", 2 "Passport", 3 "Driver's License", 99 "Other"; any
    // other code "Other", after a log line.
    static QString IdTypeText(int nIdType);
    // The member CSV header of column 0 to 8; empty, after a log line, for
    // any other column.
    static QString TemplateColumnText(int nColumn);
    // A label still equal to the translated "AttributeN" (N 1 to 5) reads
    // "Custom Attribute N"; any other label is kept.
    static QString CustomAttributeText(const QString& strLabel);
    // The translated initial label of attribute nId (1 to 5): "Attribute1"...
    static QString DefaultAttributeName(int nId);
    // A library's name as shown: the root library (id 1) by its translated
    // name, any other by the name it was given.
    static QString LibraryName(qint64 lLibId, const QString& strName);
    // The ID type codes in the order the operator picks them.
    static const int kIdTypes[4];
};
