#pragma once
// One period of the period editor: start hour and minute, end hour and
// minute, each typed as two digits; hour 24 is the end of the day.

#include "svc/recplan/beans_recplan.h"

#include <QTime>
#include <QWidget>

class QLineEdit;

class TimeSection : public QWidget
{
    Q_OBJECT
public:
    explicit TimeSection(QWidget* parent = nullptr);

    void LoadPeriod(const CTimeSectBean& sect);
    void SavePeriod(CTimeSectBean& sect) const;
    // Hour "24" reads as 23:59:59.
    void GetTimes(QTime& start, QTime& end) const;
    void SetError(bool bError);

    // The two-digit form of a typed hour or minute.
    static QString TwoDigits(const QString& text);

signals:
    void editingFinished();

private slots:
    void OnStartHEditFinished();
    void OnStartMEditFinished();
    void OnEndHEditFinished();
    void OnEndMEditFinished();
    void OnTimeChanged();

private:
    static void LoadTime(const std::string& text, QLineEdit* pHour, QLineEdit* pMinute);
    static std::string SavedTime(const QLineEdit* pHour, const QLineEdit* pMinute);
    static QTime TimeOf(const QLineEdit* pHour, const QLineEdit* pMinute);
    void TwoDigitsAndEmit(QLineEdit* pEdit);

    QLineEdit* m_pStartH = nullptr;
    QLineEdit* m_pStartM = nullptr;
    QLineEdit* m_pEndH = nullptr;
    QLineEdit* m_pEndM = nullptr;
};
