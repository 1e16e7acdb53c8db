#pragma once
// The condition text of the operation log's query, read against a fixed
// grammar and column whitelist and turned into an SQL condition with bound
// values. Nothing of the text reaches the SQL but the whitelisted column
// names and operators.
//
//   condition := [ term { "AND " term } ]
//   term      := column ("=" | "!=") integer      (type, module, result)
//              | column ("=" | "!=") quoted         (user, device name, time)
//              | column "LIKE" quoted [ "ESCAPE" "'\'" ]
//              | column "BETWEEN" quoted "AND" quoted
//              | column "IN" "(" [ quoted { "," quoted } ] ")"
//   quoted    := "'" text "'", a "'" inside written "''"
//
// Blanks between the parts are free.

#include <QString>
#include <QVariantList>

namespace LogCondition {

// True and the SQL condition ("1" for an empty text) with its values in
// order; false for anything outside the grammar.
bool Parse(const QString& text, QString& sql, QVariantList& values);

} // namespace LogCondition
