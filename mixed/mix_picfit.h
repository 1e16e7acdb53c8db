#pragma once
// How the mixed-traffic views fit the small pictures that travel inside the
// records into their labels: the sizes (pure, integer arithmetic with the
// product formed first) and the label fills. Pictures are scaled without
// smoothing; an empty or undecodable picture shows a placeholder.

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace MixPicFit {

extern const char* const kPersonPlaceholder;    // ":/pic/status/person_unidentified_snap.png"
extern const char* const kNonMotorPlaceholder;  // ":/pic/status/nonmotorvehicle_unidentified_snap.png"
extern const char* const kVehicleSnapPlaceholder;
extern const char* const kVehicleListPlaceholder;
extern const char* const kVehicleDetailsPlaceholder;

// The picture from its bytes, the format found from the data; null when
// empty or undecodable.
QPixmap Decode(const QByteArray& baData);
QPixmap Placeholder(const char* pszPath);

// Box N: a picture relatively wider than the label (width/height quotients)
// gets width N, else height N; the other side in proportion.
QSize BoxFitSize(const QSize& szPicture, const QSize& szLabel, int nBox);
// Height N, the width in proportion.
QSize HeightFitSize(const QSize& szPicture, int nHeight);

// Box fit into the label (centred); an empty picture or a label of height
// 0 shows the person placeholder at 60 x 60.
void ShowBoxFit(QLabel* pLabel, const QByteArray& baData, int nBox);
// Height fit into the label (centred, not stretched); an empty picture
// shows the placeholder: at 60 x 60 centred when bStretchPlaceholder is
// false, else stretched over the label.
void ShowHeightFit(QLabel* pLabel, const QByteArray& baData, int nHeight, const char* pszPlaceholder,
                   bool bStretchPlaceholder);
// The plate picture (or its placeholder) stretched over the label.
void ShowPlate(QLabel* pLabel, const QByteArray& baData);

} // namespace MixPicFit
