#include "core/label_open.h"

#include "core/text.h"
#include "core/texts.h"

namespace zelmor {

bool IsLabelFileName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string ext = UpperAscii(dot == std::string::npos ? std::string() : name.substr(dot));
    return ext == ".LBL" || ext == ".XPL";
}

std::unique_ptr<LineSource> OpenLabelFileByHand(const std::filesystem::path& path, std::string& refusal) {
    try {
        return std::make_unique<LineSource>(LineSource::fromFile(path));
    } catch (const LabelFileNotSingleByte&) {
        // by its name alone: a long folder in front would crowd the reason out
        refusal = std::string(texts::CannotOpenLabelFile) + "\r\n" +
                  texts::Utf16LabelFile(TextForMessage(path.filename().string()));
    } catch (const LabelFileRefused& e) {
        // a pipe, a device or a huge file: the reason, so the user can tell
        refusal = std::string(texts::CannotOpenLabelFile) + "\r\n" + TextForMessage(e.what());
    } catch (const std::exception&) {
        refusal = texts::CannotOpenLabelFile;
    }
    return nullptr;
}

}  // namespace zelmor
