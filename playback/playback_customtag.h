#pragma once
// The small modal dialog in which the operator names a recording tag: the
// tag's time read-only, its name (1 to 12 characters) for editing. Accepts
// only a non-empty name.

#include "svc/core/beans_core.h"

#include <QCoreApplication>
#include <QDialog>

class CustomEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class WidgetTitle;

struct PlaybackCustomTagForm
{
    Q_DECLARE_TR_FUNCTIONS(PlaybackCustomTag)

public:
    WidgetTitle* widgetTitle = nullptr;
    QFrame* frame_center = nullptr;
    QLineEdit* lineEdit_tagTime = nullptr;
    CustomEdit* lineEdit_tagName = nullptr;
    QFrame* frame_bottom = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void setupUi(QDialog* pDialog);
};

class PlaybackCustomTag : public QDialog
{
    Q_OBJECT

public:
    explicit PlaybackCustomTag(QWidget* parent = nullptr);
    ~PlaybackCustomTag() override;

    void SetTagInfo(QString strName, N_TIME_T tTime);
    void GetTagName(QString& strName) const;

    PlaybackCustomTagForm* ui = nullptr;

public slots:
    void OnBtnOk();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;
};
