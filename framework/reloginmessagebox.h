#pragma once
// Modeless, always-on-top notice with a single button, shown while the
// session is re-established (kind 0: "Cancel" only) or after a login that
// landed on the standby server (kind 1: "OK" only). The button only emits a
// signal; the user of the box decides what happens and releases it.

#include "framework/dialogex.h"

namespace Ui {
class ReloginMessageBox;
}

class ReloginMessageBox : public DialogEx
{
    Q_OBJECT
public:
    enum Kind
    {
        KindCancel = 0,
        KindOk = 1
    };

    // SetMsg on the single box, then show() it; returns at once.
    static void ShowMsg(int nKind, const QString& strText);
    static ReloginMessageBox* GetInstance();
    // Hides the box and deletes it once control is back in the event loop,
    // so it may be called from a slot connected to the box's own signals.
    static void ReleaseInstance();

    // Sets the text; kind 0 shows only "Cancel", kind 1 only "OK", other
    // kinds leave the buttons as they are.
    void SetMsg(int nKind, const QString& strText);

signals:
    void sigOKClicked();
    void sigCancelClicked();

private:
    explicit ReloginMessageBox(QWidget* parent = nullptr);
    ~ReloginMessageBox() override;

    Ui::ReloginMessageBox* m_pUi = nullptr;

    static ReloginMessageBox* s_pInstance;
};
