#pragma once
// Pieces of the window-less commands: what each makes of a coding's
// description.
#include "describe/description.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zelmor::companion {

// Bad input: the command ends with exit status 2 and this message.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Describes a coding as the window shows it; bad input is an InputError.
CodingDescription describe(const std::string& coding, const std::filesystem::path& labels);

void explainText(const CodingDescription& coding, std::ostream& out);
void explainJson(const CodingDescription& coding, const std::string& labels, std::ostream& out);
// One line per changed bit or field; false when nothing differs.
bool diffViews(const CodingDescription& a, const CodingDescription& b, std::ostream& out);
// Lists what the two readers make of a label file; 1 when one fails.
int lint(const std::filesystem::path& path, std::ostream& out);

// As the window shows label bytes: valid UTF-8 as it is, anything else as Windows-1252.
std::string utf8(const std::string& bytes);
std::string quoted(const std::string& text);
std::string trimmed(const std::string& s);
std::string onOff(bool set);
std::string optionValue(const FieldDescription& field);
std::string numberValue(const NumberDescription& number);
std::string fieldHead(const std::string& bits, const std::string& name);
std::string bitHead(int bit, const std::string& label);

}  // namespace zelmor::companion
