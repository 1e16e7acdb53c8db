#pragma once
// Limits of face library members shared by the service and the pages.

// The longest member name taken (characters), by the member dialog, the
// import and the service alike.
constexpr int kFaceNameMaxLength = 64;
