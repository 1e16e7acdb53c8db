#pragma once
// Limits of face library members shared by the service and the pages.

// The longest member name taken (characters), by the member dialog, the
// import and the service alike.
constexpr int kFaceNameMaxLength = 64;

// The longest ID number taken (characters), by the member dialogs and the
// import alike.
constexpr int kFaceIdNoMaxLength = 32;
