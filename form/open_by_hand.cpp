#include "form/form_model.h"
#include "core/settings.h"
#include "form/texts.h"
#include "core/text.h"
#include "core/line_source.h"
#include "core/native_file.h"

#include <filesystem>

namespace zelmor {

namespace fs = std::filesystem;

void TFormZelmor::Button2Click() {
    const fs::path P = platform_.programDir();
    // the folder kept in the settings file, not the one chosen earlier in this run
    const std::string lastDir = Settings(P / "Zelmor.ini").readString("Software", "Last-dir", "");
    ClearByteLabels(ByteLabels);

    OpenDialog1->title = ShortCodingMode ? texts::ShortListDialogTitle : texts::LabelDialogTitle;
    OpenDialog1->filter = ShortCodingMode ? texts::ShortListDialogFilter : texts::LabelDialogFilter;
    // "/" between folders, as Qt's dialog gives names on every system
    OpenDialog1->initialDir = !lastDir.empty() ? lastDir : (P / "Labels").generic_string() + "/";
    if (!OpenDialog1->execute()) {
        EditChange();
        return;
    }
    const fs::path chosen = PathFromText(OpenDialog1->fileName);

    auto open = [&] {
        try {
            LabelFile = std::make_unique<LineSource>(LineSource::fromFile(chosen));
            LabelFileFound = true;
            return true;
        } catch (const LabelFileRefused& e) {
            // a pipe, a device or a huge file: the reason, so the user can tell
            platform_.showError(std::string(texts::CannotOpenLabelFile) + "\r\n" + TextForMessage(e.what()));
            return false;
        } catch (const std::exception&) {
            platform_.showError(texts::CannotOpenLabelFile);
            return false;
        }
    };

    if (!ShortCodingMode) {
        // from the name's last "." on, so that a file called ".lbl" has an
        // extension too; the name is checked before a byte is read
        const std::string name = chosen.filename().string();
        const std::size_t dot = name.rfind('.');
        const std::string ext = UpperAscii(dot == std::string::npos ? std::string() : name.substr(dot));
        if (ext != ".LBL" && ext != ".XPL") {
            LabelFile.reset();
            platform_.showError(texts::NotALabelFile);
            return;
        }
        if (!open()) return;
        // the file's name whole: its folder is what made the caption too long
        setCountedCaption(name);
        LastDir = chosen.parent_path().generic_string() + "/";
        ReadLongCodingSection(false);
        LabelFileName = chosen.string();
        ShowBitLabels();
        LabelFile.reset();
        ShortLabelsLoaded = false;
        EditChange();
    } else {
        ShortLabelCursor = 0;
        if (!open()) return;
        setCaption(VersionPrefix + chosen.filename().string());
        const bool complete = ReadShortCodingList();
        LabelFile.reset();
        if (complete) {
            ShortLabelsLoaded = true;
            LabelFileName = chosen.string();
            EditChange();
        }
    }
}

}  // namespace zelmor
