/*
 * Registers the tab page metatype whenever a page is constructed.
 */
#include "pageform.h"

PageForm::PageForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    RegisterTabPageMetaType();
}
