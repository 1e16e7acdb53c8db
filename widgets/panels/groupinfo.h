#pragma once
// The one-line name dialog: asks the operator for the name of a new group or
// a new name for an existing group, camera, channel or view. It refuses only
// an empty or blank name and one over 64 characters; the caller checks the rest and
// stores the name itself.

#include "framework/dialogex.h"

#include <QString>

namespace Ui {
class GroupInfo;
}

class GroupInfo : public DialogEx
{
    Q_OBJECT

public:
    enum { kMaxNameLength = 64 };

    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    // Rename mode: shows the current name (cut to 64 characters) and labels
    // the confirm button "OK".
    void SetName(QString name);
    // The entered text, untrimmed.
    QString GetName() const;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::GroupInfo* ui;
};
