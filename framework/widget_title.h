#pragma once
// The 34-pixel title bar of the frameless windows that are not dialogs:
// an optional animated alarm sign, the title, an optional minimise button
// (minWdtSig; what minimising means is the owner's), a maximise/restore
// button and a close button. Dragging the bar moves its direct parent, except from its
// right-most 70 pixels, which belong to the buttons.

#include "framework/title_bar.h"

class QLabel;
class QMovie;
class QPushButton;

class WidgetTitle : public TitleBar
{
    Q_OBJECT
public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    void HideMaxBtn();
    // The minimise button is hidden until shown here.
    void ShowMinBtn(bool bShow);
    QPushButton* GetMinBtn() const;
    // Owners check it while maximised and may hide it.
    QPushButton* GetMaxBtn() const;
    void SetMovable(bool bMovable);
    bool IsMovable() const { return m_bMovable; }
    // Shows or hides the alarm sign; its animation runs either way.
    void ShowAlarm(bool bShow);
    QMovie* GetAlarmMovie() const { return m_pMovie; }

signals:
    void minWdtSig();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Form;

    Form* m_pUi = nullptr;
    QMovie* m_pMovie = nullptr;
    bool m_bMovable = true;
};
