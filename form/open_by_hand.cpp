#include "form/form_model.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/text.h"
#include "core/label_open.h"
#include "core/line_source.h"
#include "core/native_file.h"

#include <filesystem>

namespace zelmor {

namespace fs = std::filesystem;

void FormModel::Button2Click() {
    const fs::path P = platform_.programDir();
    // the folder kept in the settings file, not the one chosen earlier in this run
    const std::string lastDir = Settings(P / "Zelmor.ini").readString("Software", "Last-dir", "");
    ClearByteLabels(ByteLabels);
    ++LabelTablesRead;

    OpenDialog1->title = ShortCodingMode ? texts::ShortListDialogTitle : texts::LabelDialogTitle;
    OpenDialog1->filter = ShortCodingMode ? texts::ShortListDialogFilter : texts::LabelDialogFilter;
    // "/" between folders, as Qt's dialog gives names on every system
    OpenDialog1->initialDir = !lastDir.empty() ? lastDir : (P / "Labels").generic_string() + "/";
    if (!OpenDialog1->execute()) {
        EditChange();
        return;
    }
    const fs::path chosen = PathFromText(OpenDialog1->fileName);

    std::string sha256;
    auto open = [&] {
        std::string refusal;
        LabelFile = OpenLabelFileByHand(chosen, refusal);
        if (!LabelFile) {
            platform_.showError(refusal);
            return false;
        }
        sha256 = LabelDigest(*LabelFile);
        LabelFileFound = true;
        return true;
    };

    if (!ShortCodingMode) {
        // the name is checked before a byte is read
        const std::string name = chosen.filename().string();
        if (!IsLabelFileName(name)) {
            LabelFile.reset();
            platform_.showError(texts::NotALabelFile);
            return;
        }
        if (!open()) return;
        // the file's name whole: its folder is what made the caption too long
        setCountedCaption(name);
        LastDir = chosen.parent_path().generic_string() + "/";
        bool shortened = false;
        ReadLongCodingSection(false, &shortened);
        LabelFileName = chosen.string();
        LabelFileSha256 = sha256;
        ShowBitLabels();
        LabelFile.reset();
        ShortLabelsLoaded = false;
        shortListByHand_ = false;
        EditChange();
        // after the refresh, which may set the status bar itself; said of a file
        // opened before, it no longer holds
        if (shortened)
            StatusBar1->setPanelText(0, texts::LabelTextsShortened(TextForMessage(name)));
        else if (StatusBar1->panelText(0).starts_with(texts::LabelTextsShortenedPrefix))
            StatusBar1->setPanelText(0, "");
    } else {
        ShortLabelCursor = 0;
        if (!open()) return;
        setCaption(VersionPrefix + chosen.filename().string());
        bool shortened = false;
        const bool complete = ReadShortCodingList(&shortened);
        LabelFile.reset();
        if (complete) {
            ShortLabelsLoaded = true;
            shortListByHand_ = true;
            LabelFileName = chosen.string();
            LabelFileSha256 = sha256;
            EditChange();
            // a list that stopped early keeps that said instead
            if (shortened)
                StatusBar1->setPanelText(0, texts::LabelTextsShortened(TextForMessage(chosen.filename().string())));
        }
    }
}

}  // namespace zelmor
