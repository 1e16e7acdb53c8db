#pragma once
// A line edit for a keyword: Return and Enter in it are its own (its owner
// filters or searches on them) and never reach a dialog's default button.

#include <QLineEdit>

class KeywordEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeywordEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
