#include "svc/core/idkey.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>
#include <unicode/uspoof.h>
#include <unicode/uversion.h>

namespace {

// Whether the key drops code point c.
bool dropped(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return QChar::isSpace(c);
    }
}

const USpoofChecker* spoofChecker()
{
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* c = uspoof_open(&status);
        return U_SUCCESS(status) ? c : nullptr;
    }();
    return checker;
}

// ICU's confusable skeleton of text; text itself when ICU cannot give one.
QString skeleton(const QString& text)
{
    const USpoofChecker* checker = spoofChecker();
    if (!checker || text.isEmpty())
        return text;
    const auto* in = reinterpret_cast<const UChar*>(text.utf16());
    UChar buffer[64];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = uspoof_getSkeleton(checker, 0, in, text.size(), buffer, 64, &status);
    if (U_FAILURE(status))
        return text;
    return QString(reinterpret_cast<const QChar*>(buffer), n);
}

// The compatibility decomposition of text into out: digits by their value,
// the dropped kinds gone; the other code points each through fold.
template <typename Fold>
void keyed(const QString& text, QString& out, Fold fold)
{
    for (uint c : text.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (dropped(c))
            continue;
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out += QChar(char16_t(u'0' + QChar::digitValue(c)));
        else
            fold(c, out);
    }
}

// Whether a skeleton is ICU's form of 0 or of 1.
bool looksLikeDigit(const QString& form)
{
    return form == QLatin1String("O") || form == QLatin1String("o") || form == QLatin1String("l");
}

// A code point of a skeleton into the key: ICU's forms of 0 and 1 as those
// digits.
void append(uint c, QString& out)
{
    if (c == 'O' || c == 'o')
        out += QLatin1Char('0');
    else if (c == 'l')
        out += QLatin1Char('1');
    else
        out += QString::fromUcs4(&c, 1);
}

void sqlKey(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString key = IdKey::Key(QString::fromUtf16(text, bytes / 2));
    sqlite3_result_text16(context, key.utf16(), key.size() * 2, SQLITE_TRANSIENT);
}

} // namespace

QString IdKey::Normal(const QString& text)
{
    QString out = text.trimmed();
    for (QChar& c : out) {
        // Full-width forms of ASCII (U+FF01..U+FF5E) are their ASCII letters.
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(char16_t(c.unicode() - 0xFEE0));
        else if (c.unicode() == 0x3000)
            c = QLatin1Char(' ');
    }
    return out.trimmed().toUpper();
}

QString IdKey::Key(const QString& text)
{
    // Each letter in capitals through the skeleton, on its own, so that
    // digits stay digits; what the skeleton gives is decomposed again. The
    // capitals are the letters' form that look-alikes share (Cyrillic and
    // Greek capitals look Latin, their small letters often not); a capital
    // whose small letter looks like 0 or 1 is taken by that (L by l), so
    // that both cases give one key.
    QString out;
    out.reserve(text.size());
    keyed(text, out, [](uint c, QString& key) {
        const QString capital = QString::fromUcs4(&c, 1).toUpper();
        const QString small = skeleton(capital.toLower());
        keyed(looksLikeDigit(small) ? small : skeleton(capital), key, append);
    });
    return out;
}

QString IdKey::Version()
{
    UVersionInfo icu;
    u_getVersion(icu);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(icu, text);
    return QStringLiteral("%1/%2").arg(kRuleVersion).arg(QLatin1String(text));
}

bool IdKey::RegisterSql(const QSqlDatabase& db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* p = *static_cast<sqlite3* const*>(handle.data());
    return p
           && sqlite3_create_function_v2(p, "wc_id_key", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                         nullptr, sqlKey, nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}
