#pragma once
// One mail of SendMail.

#include <string>

struct CEmailLetter
{
    std::string strSubject;     // UTF-8, one line
    std::string strContent;     // UTF-8 plain text
};
