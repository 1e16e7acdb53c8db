#pragma once
// A combo box of a linked element's numbered resources (presets, alarm
// outputs) as "number[name]" items, with the number in the item data
// (-1 for the empty first item) and the name beside it. The list is fetched
// when the pop-up opens; the choice made before stays chosen, also when the
// element no longer offers it.

#include "svc/device/beans_device.h"

#include <QComboBox>

#include <list>

class AlarmResComboBox : public QComboBox
{
    Q_OBJECT
public:
    enum
    {
        NumberRole = Qt::UserRole,
        NameRole = Qt::UserRole + 1
    };

    explicit AlarmResComboBox(QWidget* parent = nullptr);

    // One item for a stored choice, chosen (a number below 0: the empty item).
    void ShowChoice(int nNumber, const QString& strName);
    // The chosen number (-1 none) and its name.
    int ChosenNumber() const;
    QString ChosenName() const;

    void showPopup() override;

    static QString MakeItemText(const QString& strNo, const QString& strName);

protected:
    virtual void Fetch(std::list<CResourceBean>& lstRes) = 0;

private:
    void AddRes(int nNumber, const QString& strName);
};
