#include "tab_page.h"

int RegisterTabPageMetaType()
{
    static const int s_nId = qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
    return s_nId;
}
