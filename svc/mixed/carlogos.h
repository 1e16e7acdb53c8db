#pragma once
// The vehicle makes of the simulated installation: invented names, ids
// "1".."40". Two makes have no name to give; records also carry ids the
// table lacks (900 and up).

#include <QString>
#include <list>

namespace CarLogos {

// Every make id in display order.
std::list<QString> Ids();
// 0 and the name (translated in the context "CarLogo"); 8 for an unknown
// id or a make without a name.
int Name(const QString& id, QString& name);
// Loads the names in the current language again.
void Reload();

} // namespace CarLogos
