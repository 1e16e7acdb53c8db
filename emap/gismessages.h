#pragma once
// Messages between the client and the geographic map page: one compact JSON
// object per message. Builds the client's commands, reads the page's, and
// writes the text into a script call of the page's recvMessage. Qt Core only.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace GisMessages {

// Largest id the page's JavaScript numbers hold exactly (2^53).
constexpr qint64 kMaxExactId = Q_INT64_C(9007199254740992);

// A JavaScript string literal in single quotes whose value is the text
// unchanged: backslash, both quotes, CR, LF, U+2028, U+2029 and "</" escaped.
QString JsLiteral(const QString& strText);
// "recvMessage('<text>');"
QString RecvMessageScript(const QString& strMsg);

// Fixed point with 12 decimals and a point as separator, whatever the locale;
// a value that is not finite gives the text of 0.
QString NumberText(double dValue);

// An id from a page message: an integral JSON number within +-2^53, else 0.
qint64 ReadId(const QJsonValue& v);
// A JSON number, else 0.0 (a text reads as 0).
double ReadNumber(const QJsonValue& v);
int ReadInt(const QJsonValue& v);
bool ReadBool(const QJsonValue& v);
QString ReadText(const QJsonValue& v);
// The ids of an array; *pIsArray tells whether the value was an array at all.
QList<qint64> ReadIdList(const QJsonValue& v, bool* pIsArray = nullptr);

QString Serialise(const QJsonObject& o);
// Parses a page message; false when it does not parse or is no object.
bool Parse(const QString& strText, QJsonObject& o);
// The command a page message asks for: its "Cmd" when that is a text; without
// "Cmd", "DropPoint" for a "Response" "DropPoint"; else an empty text.
QString CommandOf(const QJsonObject& o);

// Marker type the page draws: 3 hot zone; for a hot spot from its channel
// type: 0 video 0, 2 alarm input and 6 alarm point 1, 7 door 2, else 3.
int MarkerTypeOf(bool bMap, int nChnType);

struct Marker
{
    qint64 lId = 0;
    qint64 lParentId = 0;
    bool bMap = false;
    qint64 lLinkId = 0;
    int nStyle = 0;
    QString strPicUrl;
    double dLon = 0.0;
    double dLat = 0.0;
    QString strName;
    int nMarkerType = 3;
};

QJsonObject MarkerRecord(const Marker& m);
QJsonObject AlarmDotRecord(const Marker& m);

QJsonObject LoadMap(int nType, double dLon, double dLat, int nInitLevel, int nPointLevel);
QJsonObject ModeSwitch(bool bReview);
// The markers sorted by marker type into "HotZone", "IPC", "Alarm", "Door".
QJsonObject InitMarkers(const QList<Marker>& lstMarkers);
QJsonObject AddHotspot(const Marker& m);
QJsonObject UpdateRedPoint(const QList<Marker>& lstAlarmed);
// pMarker null: only "PointId" and, when bHasPic, "PicUrl".
QJsonObject Locate(qint64 lId, bool bHasPic, const QString& strPicUrl, const Marker* pMarker);
QJsonObject DeleteMarker(qint64 lId);
QJsonObject ChannelTypeSwitch(const QList<int>& lstTypes);
QJsonObject Simple(const QString& strCmd);
QJsonObject DropPoint(double dX, double dY);
QJsonObject DeleteHotspotReply(int nCode, const QJsonValue& data);

// Page messages.
struct ModifyPoints
{
    qint64 lId = 0, lParentId = 0, lLinkId = 0;
    int nType = 0, nStyle = 0;
    QString strPicUrl, strName;
    double dLon = 0.0, dLat = 0.0;
    bool bMove = false;
};
ModifyPoints ReadModifyPoints(const QJsonObject& o);

struct SelectedPoint
{
    qint64 lId = 0;
    int nPosX = 0, nPosY = 0;
};
QList<SelectedPoint> ReadPointList(const QJsonValue& v);

struct ZoomCenter
{
    double dLon = 0.0, dLat = 0.0;
    int nZoom = 0;
};
ZoomCenter ReadZoomCenter(const QJsonObject& o);

} // namespace GisMessages
