#pragma once
// The keyword box above lists and trees: a line edit with a hint and a reset
// button. Reports the keyword on every change of the text and on Return,
// which stays in the box (a dialog around it is not confirmed).

#include <QWidget>

namespace Ui {
class SearchEdit;
}

class SearchEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    // Empties the filter: the hint returns (an unfocused box) or the box is
    // emptied (a focused box).
    void ClearText();
    // The keyword; empty while the hint is shown. Not trimmed.
    QString GetText() const;

signals:
    void input_changed(QString str);

private slots:
    void on_btnReset_clicked();
    void onEditChanged(QString str);

private:
    Ui::SearchEdit* ui;
};
