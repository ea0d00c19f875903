#pragma once
// The model keeps texts as bytes, as label files hold them; widgets show
// Unicode. Valid UTF-8 reads as UTF-8, anything else as Windows-1252.
#include <QString>

#include <string>

namespace zelmor::ui {

QString fromBytes(const std::string& bytes);
// Typed text goes back as Windows-1252, the single-byte set of the label files
// and the host; a character it cannot hold becomes '?'.
std::string toBytes(const QString& text);

}  // namespace zelmor::ui
