/*
 * Converts between model bytes and Qt strings, with UTF-8 as the intermediate form both ways.
 */
#include "ui/text_codec.h"

#include "core/text.h"

namespace zelmor::ui {

QString fromBytes(const std::string& bytes) {
    return QString::fromStdString(LabelBytesToUtf8(bytes));
}

std::string toBytes(const QString& text) {
    return Utf8ToLabelBytes(text.toStdString());
}

}  // namespace zelmor::ui
