#pragma once
// The five custom attribute rows of the face record dialogs: each attribute
// switched on that the record has shows its name and value, the others are
// hidden.

#include "svc/recognition/beans_recognition.h"

#include <list>

class QLabel;
struct CCustomProperty;

namespace FaceProperties {

constexpr int kRows = 5;

// Fills the rows (attribute id n in row n - 1) from lstProperty for record;
// an attribute with an id outside 1..kRows is logged with pszLogSource as
// the source and left out.
void ShowRows(const std::list<CCustomProperty>& lstProperty, const CFaceRecordLogInfo& record,
              QLabel* const (&aLabel)[kRows], QLabel* const (&aValue)[kRows], const char* pszLogSource);

} // namespace FaceProperties
