// A right asked by its number.
bool MayTalk(CServiceManager* pSvc)
{
    return pSvc->SessionQueryUserPermission(5) != 0;
}
