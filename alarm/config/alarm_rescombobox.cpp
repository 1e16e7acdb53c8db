/*
 * Rebuilds the items at each opening of the pop-up from what the subclass's Fetch returns, and
 * carries the current choice over by its number and name.
 */
#include "alarm_rescombobox.h"

AlarmResComboBox::AlarmResComboBox(QWidget* parent) : QComboBox(parent) {}

QString AlarmResComboBox::MakeItemText(const QString& strNo, const QString& strName)
{
    return QStringLiteral("%1[%2]").arg(strNo, strName);
}

// addItem stores the number under Qt::UserRole, which is NumberRole; the name gets its own role,
// so it need not be parsed from the text.
void AlarmResComboBox::AddRes(int nNumber, const QString& strName)
{
    addItem(MakeItemText(QString::number(nNumber), strName), nNumber);
    setItemData(count() - 1, strName, NameRole);
}

void AlarmResComboBox::ShowChoice(int nNumber, const QString& strName)
{
    clear();
    if (nNumber < 0) {
        addItem(QStringLiteral(" "), -1);
    } else {
        AddRes(nNumber, strName);
    }
    setCurrentIndex(0);
}

// Without the index test an empty box would yield 0, a possible resource number.
int AlarmResComboBox::ChosenNumber() const
{
    return currentIndex() < 0 ? -1 : currentData(NumberRole).toInt();
}

QString AlarmResComboBox::ChosenName() const
{
    return currentIndex() < 0 ? QString() : currentData(NameRole).toString();
}

void AlarmResComboBox::showPopup()
{
    // Read before clear(), which drops the choice.
    const int nChosen = ChosenNumber();
    const QString strChosen = ChosenName();
    std::list<CResourceBean> lstRes;
    Fetch(lstRes);
    clear();
    addItem(QStringLiteral(" "), -1);
    for (const CResourceBean& oRes : lstRes)
        AddRes(static_cast<int>(oRes.lId), QString::fromStdString(oRes.strName));
    // With 1 and 2 on offer and 5 chosen, 5 is appended at index 3 and chosen again.
    if (nChosen >= 0 && findData(nChosen, NumberRole) < 0)
        AddRes(nChosen, strChosen);
    setCurrentIndex(qMax(0, findData(nChosen, NumberRole)));
    QComboBox::showPopup();
}
