#pragma once
// SHA-256 of a byte string, as lower-case hexadecimal (64 digits): the
// history names the label file a coding was made with by its contents.
#include <string>
#include <string_view>

namespace zelmor {

std::string Sha256Hex(std::string_view bytes);

}  // namespace zelmor
