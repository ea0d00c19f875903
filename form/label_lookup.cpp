#include "core/coding.h"
#include "core/file_io.h"
#include "form/form_model.h"
#include "core/texts.h"
#include "core/text.h"
#include "core/label_paths.h"
#include "core/native_file.h"
#include "core/long_coding_reader.h"
#include "core/short_coding_reader.h"
#include "core/sha256.h"

#include <filesystem>

namespace zelmor {

namespace fs = std::filesystem;

void FormModel::LoadModuleLabels(const std::string& fallbackName, const std::string& nameA, const std::string& nameB,
                                   const std::string& nameC, const std::string& moduleFile) {
    const auto P = platform_.programDir();
    const std::string D = OemDir.empty() ? std::string() : OemDir + "\\";
    ClearByteLabels(ByteLabels);
    ++LabelTablesRead;

    // A host-given name that is absolute or climbs out with ".." would leave
    // the Labels folder; its candidate names nothing and is passed over. The
    // names are looked up inside the Labels folder, whose resolved place no
    // symbolic link below it can leave.
    auto under = [](const std::string& folder, const std::string& name) {
        return IsNameInside(name) ? folder + name : std::string();
    };
    std::vector<std::string> candidates = {under(D, nameA), under(D, nameB), under(D, nameC)};
    std::string M = UpperAscii(moduleFile);
    if (M.find("CLB") != std::string::npos) {
        M = fallbackName;
    } else if (!OemDir.empty()) {
        // the host names it with a folder of three letters in front: "ABC\NAME.XPL"
        if (M.find('\\') != std::string::npos) M.erase(0, 4);
        candidates.push_back(under(OemDir + "\\", M));
    } else if (M.find('\\') != std::string::npos) {
        M.erase(0, 4);
        candidates.push_back(under("", M));
    }
    candidates.push_back(under("", M));
    candidates.push_back(under("", fallbackName));

    LabelFile.reset();
    const auto labels = ResolveFolderUnder(P, "Labels");
    // a UTF-16 file or a device's name is passed over like an unreadable
    // file, but not silently
    std::string notSingleByte;
    for (const std::string& candidate : candidates) {
        if (!labels) break;
        // by its name, before the folder is searched: on Windows it is a device
        if (const std::string device = DeviceNameRefusal(candidate); !device.empty()) {
            if (notSingleByte.empty()) notSingleByte = texts::DeviceLabelFile(TextForMessage(candidate), device);
            continue;
        }
        auto path = ResolveUnder(*labels, candidate);
        if (!path) continue;
        try {
            LabelFile = std::make_unique<LineSource>(LineSource::fromFile(*path));
            LabelFileName = path->string();
            LabelFileSha256 = LabelDigest(*LabelFile);
            break;
        } catch (const LabelFileNotSingleByte&) {
            if (notSingleByte.empty()) notSingleByte = texts::Utf16LabelFile(TextForMessage(path->filename().string()));
        } catch (const std::exception&) {
            // locked or unreadable: try the next name
        }
    }
    if (!LabelFile) {
        platform_.showError(std::string(texts::MissingLabelFile) + "\r\n" +
                            (notSingleByte.empty() ? std::string() : notSingleByte + "\r\n") +
                            texts::MissingLabelFileHint);
        // the status bar keeps saying it once the message box is gone
        StatusBar1->setPanelText(0, notSingleByte.empty() ? std::string(texts::MissingLabelFile) : notSingleByte);
        return;
    }

    LabelFileFound = true;
    // the module by both parts of its identification, without the blanks an empty part leaves
    std::string module = HostArg2;
    if (!HostArg3.empty()) module += (module.empty() ? "" : " ") + HostArg3;
    setCountedCaption(module);
    StatusBar1->setPanelText(1, texts::ByteCountText(CodingText.size() / 2));
    bool shortened = false;
    ReadLongCodingSection(true, &shortened);
    ShowBitLabels();
    LabelFile.reset();
    // said once; a UTF-16 file passed over explains more of what is missing
    if (!notSingleByte.empty())
        StatusBar1->setPanelText(0, notSingleByte);
    else if (shortened)
        StatusBar1->setPanelText(
            0, texts::LabelTextsShortened(TextForMessage(fs::path(LabelFileName).filename().string())));
    // the host's temporary label file is used once
    if (auto temp = labels ? ResolveUnder(*labels, "temp.xpl") : std::nullopt) DeleteFileQuietly(*temp);
    ShortLabelsLoaded = false;
    shortListByHand_ = false;
    if (!SameCoding(Edit2->text(), InitialCoding)) StatusBar1->setPanelText(0, texts::CodingChanged);
}

std::string FormModel::LabelDigest(const LineSource& file) const {
    return HistoryFile.empty() || !OpenReturnStore ? std::string() : Sha256Hex(file.bytes());
}

void FormModel::ReadLongCodingSection(bool startupVariant, bool* textsShortened) {
    if (!LabelFile) return;
    ++LabelTablesRead;
    if (!startupVariant) {
        zelmor::ReadLongCodingSection(*LabelFile, ByteLabels, ReaderVariant::ByHand, nullptr, textsShortened);
        return;
    }
    try {
        zelmor::ReadLongCodingSection(*LabelFile, ByteLabels, ReaderVariant::Startup, nullptr, textsShortened);
    } catch (const LabelReadError& e) {
        platform_.showError(" Line: " + TextForMessage(e.lineInHand));
    }
}

bool FormModel::ReadShortCodingList(bool* textsShortened) {
    if (!LabelFile) return false;
    ++LabelTablesRead;
    return zelmor::ReadShortCodingList(
        *LabelFile, ShortLabels, [this](const std::string& text) { StatusBar1->setPanelText(0, text); },
        texts::ShortListLineWithoutPlus, textsShortened);
}

void FormModel::ShowBitLabels() {
    const ByteLabelRecord& record = SelectedRecord();
    for (int b = 0; b < 8; ++b) {
        const std::string& text = record.Text[static_cast<std::size_t>(b)];
        BitCaption[b]->setText(text.size() > 2 ? text.substr(2) : std::string());
    }
}

}  // namespace zelmor
