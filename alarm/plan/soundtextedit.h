#pragma once
// The alarm content edit: expressions such as ${Device} come from a menu and
// behave as single tokens (jumped over by the arrow keys, selected whole by
// a click, deleted whole by Backspace). The characters / \ * < > | & $ { }
// cannot be entered by any route: keys, paste, drops and input methods all
// end in a text that is filtered on every change, keeping only the
// expressions it was told.

#include <QLineEdit>
#include <QStringList>

class SoundTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SoundTextEdit(QWidget* parent = nullptr);

    void SetLengthTip(QString strExclude, int lMin, int lMax);
    // The display names whose tokens ${name} the text may hold.
    void SetExpressions(const QStringList& lstName);

    // text without the forbidden characters, except inside the tokens of
    // lstName.
    static QString Filtered(const QString& text, const QStringList& lstName);
    // The expression around position p: its "$" and "}" positions.
    static bool ScanExpression(const QString& s, int p, int& nLeft, int& nRight);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnTextChanged(const QString& text);

private:
    QStringList m_lstName;
    bool m_bFiltering = false;
};
