#pragma once

#include <QLocale>

#include <string>

namespace tolvane {

/// While it lives, both the C library and Qt write numbers with a decimal comma.
class RomanianLocale {
public:
    RomanianLocale();
    RomanianLocale(const RomanianLocale&) = delete;
    RomanianLocale& operator=(const RomanianLocale&) = delete;
    ~RomanianLocale();

private:
    std::string m_previousC;
    QLocale m_previousQt;
};

} // namespace tolvane
