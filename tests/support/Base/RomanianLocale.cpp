/*
 * Compiles the locale into the sandbox's home, so that the machine need not have it compiled, then
 * switches the C library and Qt to it.
 */
#include "support/Base/RomanianLocale.h"

#include "support/Base/Program.h"
#include "support/Base/Sandbox.h"

#include <clocale>

namespace tolvane {

RomanianLocale::RomanianLocale() : m_previousC(std::setlocale(LC_ALL, nullptr))
{
    constexpr auto name = "ro_RO.UTF-8";
    outputOf("localedef", {"-i", "ro_RO", "-f", "UTF-8", scratchPath(name)});
    // Has to be set before setlocale, which looks in this folder.
    qputenv("LOCPATH", Sandbox::home().toLocal8Bit());
    if (!std::setlocale(LC_ALL, name))
        throw Error("The Romanian locale could not be set");
    QLocale::setDefault(QLocale(QLocale::Romanian));
}

RomanianLocale::~RomanianLocale()
{
    qunsetenv("LOCPATH");
    std::setlocale(LC_ALL, m_previousC.c_str());
    QLocale::setDefault(m_previousQt);
}

} // namespace tolvane
