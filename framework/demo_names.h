#pragma once
// Names the demo installation's site file gives its items, shown in the
// user's language (context "DemoNames"); every other name as stored.

#include <QString>
#include <string>

namespace DemoNames {

QString Shown(const std::string& strName);

} // namespace DemoNames
