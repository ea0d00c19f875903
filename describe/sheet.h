#pragma once
// The coding sheet for the workshop record: the module, the label file, the
// date, the coding (and the received coding with every change from it), the
// map, and every labelled bit and field with its value, as one HTML page.
// The window prints the same page to PDF.
#include "describe/overview.h"

#include <string>

namespace zelmor::sheet {

struct Heading {
    std::string module;     // the module's identification, "" when unknown
    std::string labelFile;  // "" when none is open
    std::string date;       // as it is to be printed
};

// The sheet as a complete HTML page (UTF-8). changes is what --diff prints
// for the received and the current coding.
std::string html(const Heading& heading, const overview::Overview& ov, const std::string& changes);

// "<", ">", "&" and quotes as HTML entities.
std::string escaped(const std::string& text);

}  // namespace zelmor::sheet
