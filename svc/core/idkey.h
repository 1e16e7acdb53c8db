#pragma once
// Document numbers, plates and face ID numbers: the form they are stored in
// and the key by which they are compared, found as duplicates and searched.

#include <QString>

class QSqlDatabase;

namespace IdKey {

// The stored form: trimmed, full-width ASCII folded to ASCII, letters
// upper-cased. What a reader sees stays otherwise as typed.
QString Normal(const QString& text);

// The comparison key: compatibility decomposition, digits of every script
// by their value, marks, format and control characters, white space and
// punctuation dropped, every other character case folded to its capital
// and then to the letter it looks like (ICU's confusable skeleton). Two
// spellings a reader takes for the same number have the same key.
QString Key(const QString& text);

// Registers the SQL function wc_id_key(text) (Key; NULL stays NULL) on an
// open SQLite connection; false when it is none or SQLite refuses.
bool RegisterSql(const QSqlDatabase& db);

} // namespace IdKey
