#pragma once
// The period editor laid over the current row of the weekly grid: the 8
// periods of the row typed to the minute and checked together, the
// "Copy To:" box, the delete button of holiday dates and, in resource
// mode, a resource box per period.

#include "svc/recplan/beans_recplan.h"

#include <QWidget>
#include <array>

class QComboBox;
class QPushButton;
class TimeSection;

class RecPlanTimeSection : public QWidget
{
    Q_OBJECT
public:
    explicit RecPlanTimeSection(QWidget* parent = nullptr);
    ~RecPlanTimeSection() override;

    void LoadPeriods(const std::array<CTimeSectBean, 8>& sects);
    void SavePeriods(std::array<CTimeSectBean, 8>& sects) const;
    QString GetResourceText(int nIndex) const;
    void SetResources(const QStringList& lstText);
    void SetResourceMode(bool bOn);
    void ShowDeleteButton(bool bShow);
    void SetCopyTargets(const QStringList& lstText);
    void SetCopyEnabled(bool bEnabled);
    TimeSection* Period(int nIndex) const { return m_arrSection[nIndex]; }

signals:
    void del_row();
    void copy_to(int);
    void sel_resource(int);
    void edit_timesection();

public slots:
    void on_oDeleteBtn_clicked();
    void on_comboBox_activated(int index);
    void OnTimeEdited();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<TimeSection*, 8> m_arrSection{};
    std::array<QComboBox*, 8> m_arrResource{};
    QComboBox* m_pCopyBox = nullptr;
    QPushButton* m_pDeleteBtn = nullptr;
};
