#include "txt_convert.h"

#include <locale>
#include <sstream>

template<typename T>
std::string ToStdString(const T& value)
{
    std::ostringstream stream;
    // The global locale may group digits ("1,000"); the service wants plain digits.
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

template std::string ToStdString<int>(const int& value);
template std::string ToStdString<unsigned int>(const unsigned int& value);
