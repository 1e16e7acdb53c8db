#include "carlogos.h"

#include "svc/resultcode.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <map>

namespace {

const char* const kNames[] = {
    QT_TRANSLATE_NOOP("CarLogo", "Aldermoor"),    QT_TRANSLATE_NOOP("CarLogo", "Brightwell"),
    QT_TRANSLATE_NOOP("CarLogo", "Corvane"),      QT_TRANSLATE_NOOP("CarLogo", "Dunmark"),
    QT_TRANSLATE_NOOP("CarLogo", "Estrava"),      QT_TRANSLATE_NOOP("CarLogo", "Falcrest"),
    QT_TRANSLATE_NOOP("CarLogo", "Glenhart"),     QT_TRANSLATE_NOOP("CarLogo", "Halvorn"),
    QT_TRANSLATE_NOOP("CarLogo", "Ironvale"),     QT_TRANSLATE_NOOP("CarLogo", "Jadeport"),
    QT_TRANSLATE_NOOP("CarLogo", "Kestrel Works"), QT_TRANSLATE_NOOP("CarLogo", "Lumaro"),
    QT_TRANSLATE_NOOP("CarLogo", "Marrowind"),    QT_TRANSLATE_NOOP("CarLogo", "Northam Auto"),
    QT_TRANSLATE_NOOP("CarLogo", "Orvella"),      QT_TRANSLATE_NOOP("CarLogo", "Pellucid"),
    nullptr,                                      QT_TRANSLATE_NOOP("CarLogo", "Redfern Motors"),
    QT_TRANSLATE_NOOP("CarLogo", "Solvane"),      QT_TRANSLATE_NOOP("CarLogo", "Tarrow"),
    QT_TRANSLATE_NOOP("CarLogo", "Umbrion"),      QT_TRANSLATE_NOOP("CarLogo", "Valtrix"),
    QT_TRANSLATE_NOOP("CarLogo", "Wexford Cars"), QT_TRANSLATE_NOOP("CarLogo", "Xandor"),
    QT_TRANSLATE_NOOP("CarLogo", "Yarrowby"),     QT_TRANSLATE_NOOP("CarLogo", "Zephyrine"),
    QT_TRANSLATE_NOOP("CarLogo", "Ambergate"),    QT_TRANSLATE_NOOP("CarLogo", "Bellhaven"),
    QT_TRANSLATE_NOOP("CarLogo", "Cinderwick"),   QT_TRANSLATE_NOOP("CarLogo", "Dovecote"),
    QT_TRANSLATE_NOOP("CarLogo", "Emberline"),    QT_TRANSLATE_NOOP("CarLogo", "Frostholm"),
    nullptr,                                      QT_TRANSLATE_NOOP("CarLogo", "Hollybrook"),
    QT_TRANSLATE_NOOP("CarLogo", "Ivoria"),       QT_TRANSLATE_NOOP("CarLogo", "Juniper Motors"),
    QT_TRANSLATE_NOOP("CarLogo", "Kingsmere"),    QT_TRANSLATE_NOOP("CarLogo", "Larkspur"),
    QT_TRANSLATE_NOOP("CarLogo", "Moonridge"),    QT_TRANSLATE_NOOP("CarLogo", "Nettlefield"),
};
constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));

QMutex& mutex()
{
    static QMutex s_mutex;
    return s_mutex;
}

// id -> name in the language of the last load; null names are left out.
std::map<QString, QString>& table()
{
    static std::map<QString, QString> s_table;
    return s_table;
}

bool& loaded()
{
    static bool s_loaded = false;
    return s_loaded;
}

void loadLocked()
{
    std::map<QString, QString>& t = table();
    t.clear();
    for (int i = 0; i < kCount; ++i)
        if (kNames[i])
            t[QString::number(i + 1)] = QCoreApplication::translate("CarLogo", kNames[i]);
    loaded() = true;
}

} // namespace

namespace CarLogos {

std::list<QString> Ids()
{
    std::list<QString> out;
    for (int i = 0; i < kCount; ++i)
        out.push_back(QString::number(i + 1));
    return out;
}

int Name(const QString& id, QString& name)
{
    name.clear();
    QMutexLocker lock(&mutex());
    if (!loaded())
        loadLocked();
    const auto it = table().find(id);
    if (it == table().end())
        return SVC_ERR_NOT_FOUND;
    name = it->second;
    return SVC_OK;
}

bool Named(int id)
{
    return id >= 1 && id <= kCount && kNames[id - 1];
}

void Reload()
{
    QMutexLocker lock(&mutex());
    loadLocked();
}

} // namespace CarLogos
