// Search operators written as numbers: an item, a comparison, a call.
void Narrow(CAlarmQueryCond& cond, const std::string& strPlate)
{
    cond.lstItem.push_back(CAlarmQueryCondItem{18, 5, strPlate});
    for (const CAlarmQueryCondItem& item : cond.lstItem)
        if (item.nOperator == 7)
            return;
    Append(cond, VehicleKey::kTime, 4, "100");
    Count(cond, VehicleKey::kTime, 2, &Text);
}
