/*
 * Converts number lists to and from the comma-separated text kept in a database column: 3 and 5
 * become "3,5" and back.
 */
#include "wallstore.h"

#include "screenpowerstore.h"

#include "svc/commonutil.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/view/viewstore.h"
#include "svc/core/svcconfig.h"
#include "wall_layouts.h"
#include "wallseqstore.h"
#include "wallaudiostore.h"
#include "wallpicturestore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include "wallstore_p.h"

using namespace wallstore_p;

// ---- stored number lists ---------------------------------------------------------

QString CWallStore::ListText(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QList<int> CWallStore::ParseList(const QString& text)
{
    QList<int> out;
    // Splitting an empty text gives one empty part, which toInt reads as 0. Without this test an
    // empty list would come back as a list holding 0.
    if (text.isEmpty())
        return out;
    // A part that is not a number also becomes 0.
    for (const QString& part : text.split(QLatin1Char(',')))
        out << part.toInt();
    return out;
}
