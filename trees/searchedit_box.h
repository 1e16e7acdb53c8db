#pragma once
// The line edit of the keyword box: shows the hint "Enter Keywords" in
// italics as its own text while it is empty and unfocused.

#include "trees/keywordedit.h"

class SearchEditBox : public KeywordEdit
{
    Q_OBJECT

public:
    explicit SearchEditBox(QWidget* parent = nullptr);

    // Shows the hint. A focused box shows no hint: it is emptied instead and
    // reports whatever is typed next.
    void ShowHint();

    // The text of the box is the hint, not a keyword.
    bool IsHintShown() const { return m_bShowHint; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetHintState();
    void SetEditState();

    bool m_bShowHint = false;
};
