#pragma once
// Document numbers, plates and face ID numbers: the form they are stored in
// and the key by which they are compared, found as duplicates and searched.

#include <QString>

class QSqlDatabase;

namespace IdKey {

// The stored form: trimmed, full-width ASCII folded to ASCII, letters
// upper-cased. What a reader sees stays otherwise as typed.
QString Normal(const QString& text);

// The comparison key, made code point by code point of the text's
// compatibility decomposition:
// - marks, format and control characters, white space, and every
//   punctuation mark and symbol (categories P* and S*) are dropped;
// - a decimal digit of any script is its ASCII digit;
// - every other character goes to its capital and through ICU's
//   confusable skeleton (the letter it looks like), and what that gives is
//   taken apart again the same way;
// - what looks like a zero or a one is that digit: the skeleton's O and o
//   (of 0, O, o, Greek and Cyrillic O, ...) are '0', its l (of 1, I, i, l,
//   Greek iota, Cyrillic palochka, ...) is '1'; a letter whose small
//   letter looks like one of them is that digit too (L as l, Σ as σ), so
//   that case never changes a key.
// A key thus holds ASCII digits and what the skeleton gives for the other
// letters, never O, o or l. Two spellings a reader takes for the same
// number have the same key.
QString Key(const QString& text);

// The rule of Key; a change of what Key gives takes the next number.
constexpr int kRuleVersion = 2;

// The version of the keys this program makes: the rule's and the ICU
// library's that it runs with, as "<rule>/<ICU>" (e.g. "2/72.1"). Keys a
// store holds from another version are made afresh.
QString Version();

// Registers the SQL function wc_id_key(text) (Key; NULL stays NULL) on an
// open SQLite connection; false when it is none or SQLite refuses.
bool RegisterSql(const QSqlDatabase& db);

} // namespace IdKey
