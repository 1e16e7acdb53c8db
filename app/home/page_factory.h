#pragma once
// Builds module pages from their page numbers, and runs the module dialogs
// that a module button opens instead of a page. Only modules that exist in
// this build are known: a module adds its page with one line in the table
// of page_factory.cpp. The access checks offer a module only when its page
// or dialog is known here.

#include "framework/tab_page.h"
#include "widgets/buttons/module_btn.h"

#include <functional>

class Frame;
class PageForm;
class QWidget;

class PageFactory
{
public:
    // Builds the page in the main window's page holder (with a null parent
    // when there is no main window, as in tests) and makes its connections
    // to the window.
    using PageCreator = std::function<PageForm*(Frame* pFrame)>;
    // Runs a module dialog modally with the given parent and destroys it.
    using DialogRunner = std::function<void(QWidget* pParent)>;

    static bool HasPage(TAB_PAGE_E ePage);
    // A new page, or null when the number has no page in this build.
    static PageForm* NewPage(TAB_PAGE_E ePage, Frame* pFrame);

    static bool HasDialog(PAGE_BTN_E eBtn);
    // false when the button has no dialog in this build.
    static bool RunDialog(PAGE_BTN_E eBtn, QWidget* pParent);

    // Replaces the creator of a page or the runner of a dialog (an empty
    // function removes it); returns the previous one. For tests and for
    // modules registered at run time.
    static PageCreator SetPageCreator(TAB_PAGE_E ePage, PageCreator fnCreator);
    static DialogRunner SetDialogRunner(PAGE_BTN_E eBtn, DialogRunner fnRunner);
};
