/*
 * Keeps expressions whole in a plain line edit by two means. Every text change passes through
 * Filtered, which strips forbidden characters outside known tokens, while the key and mouse
 * handlers use ScanExpression to move over or select a token as a unit. The names must be set
 * before a text that uses them, or its tokens lose their signs and become plain words.
 */
#include "soundtextedit.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const QString kForbidden = QStringLiteral("/\\*<>|&${}");

} // namespace

SoundTextEdit::SoundTextEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(128);
    SetLengthTip(QStringLiteral("/\\*<>|&${}"), 0, 128);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    connect(this, &QLineEdit::textChanged, this, &SoundTextEdit::OnTextChanged);
}

void SoundTextEdit::SetLengthTip(QString strExclude, int lMin, int lMax)
{
    setToolTip(tr("%1 to %2 characters, excluding %3").arg(lMin).arg(lMax).arg(strExclude));
}

void SoundTextEdit::SetExpressions(const QStringList& lstName)
{
    m_lstName = lstName;
}

// With the name Device, "a${Device}$b<" becomes "a${Device}b". An unknown "${Foo}" is reduced to
// "Foo".
QString SoundTextEdit::Filtered(const QString& text, const QStringList& lstName)
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('$')) {
            bool bToken = false;
            for (const QString& strName : lstName) {
                const QString token = QStringLiteral("${") + strName + QLatin1Char('}');
                if (text.midRef(i, token.size()) == token) {
                    out += token;
                    i += token.size();
                    bToken = true;
                    break;
                }
            }
            if (bToken)
                continue;
        }
        if (!kForbidden.contains(text.at(i)))
            out += text.at(i);
        ++i;
    }
    return out;
}

// Walks outwards from p, the left end stopping at a "$" and the right end at a "}". In "ab${X}c",
// p = 4 gives 2 and 5. Meeting a "$" on the right or an earlier "}" on the left means p lies
// outside a token, and so does a p on the "$" itself. A p beyond either end of the text returns
// false.
bool SoundTextEdit::ScanExpression(const QString& s, int p, int& nLeft, int& nRight)
{
    int L = p, R = p;
    while (L >= 0 && R < s.size()) {
        if (s.at(L) == QLatin1Char('$') && s.at(R) == QLatin1Char('}')) {
            nLeft = L;
            nRight = R;
            return true;
        }
        if (s.at(R) == QLatin1Char('$'))
            return false;
        if (L != p && s.at(L) == QLatin1Char('}'))
            return false;
        if (s.at(L) != QLatin1Char('$'))
            --L;
        if (s.at(R) != QLatin1Char('}'))
            ++R;
    }
    return false;
}

void SoundTextEdit::OnTextChanged(const QString& text)
{
    if (m_bFiltering)
        return;
    const QString clean = Filtered(text, m_lstName);
    if (clean == text)
        return;
    // setText emits textChanged again; the flag stops that nested call.
    m_bFiltering = true;
    // Read before setText, which moves the cursor to the end, and capped because the filtered text
    // is shorter.
    const int nCursor = qMin(cursorPosition(), clean.size());
    setText(clean);
    setCursorPosition(nCursor);
    m_bFiltering = false;
}

void SoundTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty() && kForbidden.contains(event->text().at(0)))
        return;
    // Delete in front of a token would remove its "$", and the filter would then leave only the
    // bare name.
    if (event->matches(QKeySequence::Paste) || event->key() == Qt::Key_Delete)
        return;
    const QString s = text();
    const int nCursor = cursorPosition();
    if (event->key() == Qt::Key_Backspace && !hasSelectedText() && nCursor > 0
        && s.at(nCursor - 1) == QLatin1Char('}')) {
        // Cuts from the token's "$" up to the cursor: "ab${X}" with the cursor at 6 becomes "ab"
        // with the cursor at 2.
        const int nDollar = s.lastIndexOf(QLatin1Char('$'), nCursor - 1);
        const int nFrom = nDollar < 0 ? 0 : nDollar;
        setText(s.left(nFrom) + s.mid(nCursor));
        setCursorPosition(nFrom);
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const bool bLeft = event->key() == Qt::Key_Left;
        int nLeft = 0, nRight = 0;
        // The position tested is one step ahead in the direction of travel. In "ab${X}c", Right
        // from 2 tests 3 and lands on 6, and Left from 6 tests 5 and lands on 2.
        if (ScanExpression(s, bLeft ? nCursor - 1 : nCursor + 1, nLeft, nRight)) {
            setCursorPosition(bLeft ? nLeft : nRight + 1);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SoundTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    int nLeft = 0, nRight = 0;
    if (ScanExpression(text(), cursorPosition(), nLeft, nRight)) {
        setSelection(nLeft, nRight - nLeft + 1);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SoundTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    const QString sel = selectedText();
    const bool bDollar = sel.contains(QLatin1Char('$'));
    const bool bBrace = sel.contains(QLatin1Char('}'));
    // A "$" without a "}", or the reverse, means the double click caught part of a token, so the
    // whole text is selected instead.
    if (bDollar != bBrace)
        selectAll();
}

// Moves are swallowed so that dragging cannot stretch a selection over part of a token.
void SoundTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
}
