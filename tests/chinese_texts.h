#pragma once
// The program's Chinese translation for a test: the module path pointed at
// the build's program folder (where lang/lang_Chs.qm is built, as the
// import reads Chinese names from it whatever the language), and, while a
// Chinese object lives, the translation installed as the program installs
// it. The target defines WC_MODULE_DIR and depends on wc_translations.

#include "svc/svc_testseam.h"

#include <QCoreApplication>
#include <QTranslator>

namespace test_lang {

inline void UseProgramFolder()
{
    svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
}

class Chinese
{
public:
    Chinese()
    {
        UseProgramFolder();
        m_bInstalled = m_oTranslator.load(QStringLiteral(WC_MODULE_DIR "lang/lang_Chs.qm"))
                       && QCoreApplication::installTranslator(&m_oTranslator);
    }
    ~Chinese()
    {
        if (m_bInstalled)
            QCoreApplication::removeTranslator(&m_oTranslator);
    }
    Chinese(const Chinese&) = delete;
    Chinese& operator=(const Chinese&) = delete;
    bool Installed() const { return m_bInstalled; }

private:
    QTranslator m_oTranslator;
    bool m_bInstalled = false;
};

} // namespace test_lang
