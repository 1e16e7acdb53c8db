#pragma once
// The info card of the live tab's table: one person, non-motor vehicle or
// vehicle snapshot with its main picture (a vehicle also its plate) and six
// attribute rows whose captions follow the kind. Refilled in place by newer
// snapshots; presses reach the table that holds it.

#include "svc/mixed/beans_mixed.h"

#include <QString>
#include <QWidget>

class CMixSnapItem;
class QLabel;

class MixDetectionLiveFormInfo : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kRows = 6,
        kPictureWidth = 96     // the pictures' column
    };

    explicit MixDetectionLiveFormInfo(QWidget* parent = nullptr);

    // Kind 0 shows the person, 2 the non-motor vehicle; any other kind
    // changes nothing.
    void SetSnapInfo(const CMixSnapItem& item);
    void SetPersonInfo(const CStructPersonInfo& person);
    void SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& nonMotor);
    void SetVehicleInfo(const CStructVehicleInfo& vehicle);

    QLabel* MainPicture() const { return Main_lab; }
    QLabel* SecondPicture() const { return Second_lab; }
    QLabel* Caption(int nRow) const { return m_pCaptions[nRow]; }
    QLabel* Value(int nRow) const { return m_pValues[nRow]; }
    // A row's value whole (the label shows it cut to its width).
    QString FullValue(int nRow) const { return m_strValues[nRow]; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    // The value cut at the right to its label's width, with an ellipsis.
    void ShowValue(int nRow);
    void SetRow(int nRow, const QString& strCaption);
    void SetRow(int nRow, const QString& strCaption, const QString& strValue);

    QLabel* Main_lab = nullptr;
    QLabel* Second_lab = nullptr;
    QLabel* m_pCaptions[kRows] = {};
    QLabel* m_pValues[kRows] = {};
    QString m_strValues[kRows];
};
