#pragma once
// The vehicle makes of the simulated installation: invented names, ids
// "1".."40". Two makes have no name to give; the generated records carry
// makes with a name only.

#include <QString>
#include <list>

namespace CarLogos {

// Every make id in display order.
std::list<QString> Ids();
// 0 and the name (translated in the context "CarLogo"); 8 for an unknown
// id or a make without a name.
int Name(const QString& id, QString& name);
// Whether the make of a number ("1".."40") has a name.
bool Named(int id);
// Loads the names in the current language again.
void Reload();

} // namespace CarLogos
