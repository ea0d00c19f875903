#include "core/file_io.h"
#include "form/commands.h"
#include "form/form_model.h"
#include "core/settings.h"
#include "core/texts.h"

namespace zelmor {

namespace {

constexpr const char* kSection = "Software";

}  // namespace

void FormModel::FormCreate(const std::vector<std::string>& args) {
    RefreshCount = 0;
    setClientWidth(layout::NarrowClientWidth);
    ScaleFactor = static_cast<float>(outerHeight()) / static_cast<float>(layout::DesignOuterHeight);

    const auto dir = platform_.programDir();
    Settings settings(dir / "Zelmor.ini");
    int x = settings.readInteger(kSection, "Screen-x", 200);
    int y = settings.readInteger(kSection, "Screen-y", 320);
    OemDir = settings.readString(kSection, "OEM-dir", "");
    LastDir = settings.readString(kSection, "Last-dir", "");
    ShowIntro = settings.readBool(kSection, "zelmor-intro", false);
    HistoryFile = HistoryFilePath(settings, dir, &HistoryFileRefused);

    // the whole window on the screen it opens on, not only its corner
    const ScreenArea area = platform_.availableArea(x, y);
    const int outerHeight = platform_.windowOuterHeight();
    const WindowPlace place = PlaceOnArea({x, y}, outerWidth(), outerHeight, area);
    x = place.left;
    y = place.top;
    setTop(y);
    setLeft(x);

    setCaption(VersionPrefix + texts::NormalCaption);
    RichEditShown = false;
    Plus30Mode = false;
    DeleteFileQuietly(dir / "stop-rpk.txt");
    // one that stays would close this and every later window at the first tick
    StaleStopFile = IsRegularFile(dir / "stop-rpk.txt");
    // what an earlier run killed while writing left behind
    RemoveStaleTemporaries(dir / "from-rpk.txt");
    RemoveStaleTemporaries(dir / "Zelmor.ini");

    HostCoding.clear();
    HostArg2.clear();
    HostArg3.clear();
    HostArg4.clear();
    WindowTag.clear();
    if (!args.empty()) {
        HostCoding = args[0];
        if (!HostCoding.empty() && (HostCoding[0] == 'X' || HostCoding[0] == 'Y')) {
            WindowTag = HostCoding.substr(0, 1);
            HostCoding.erase(0, 1);
        }
        if (args.size() > 1) HostArg2 = args[1];
        if (args.size() > 2) HostArg3 = args[2];
        if (args.size() > 3) HostArg4 = args[3];
    }

    // cleared before the coding is classified, so a host's short coding
    // stays one and is shown and returned as one
    ClearCodingState();
    Edit2->setText(HostCoding);
    InitialCoding = HostCoding;
    HostMode = false;
    BitClicked = false;
    BitEntryMode = false;
    SelectedByte = 1;
    StatusBar1->setPanel0Width(Scaled(620));

    if (!HostCoding.empty() && !HostArg2.empty()) {
        HostMode = true;
        StatusBar1->setPanelText(0, texts::StartWithModule);
        const std::string n = std::to_string(HostCoding.size() / 2);
        const std::string nameA = HostArg2 + "-" + HostArg3 + "-" + n + "Byte" + ".xpl";
        const std::string nameB = HostArg2 + "-" + HostArg3.substr(0, 11) + "-" + n + "Byte" + ".xpl";
        const std::string nameC = HostArg2 + "-" + HostArg3 + ".xpl";
        LoadModuleLabels("temp.xpl", nameA, nameB, nameC, HostArg4);
    } else if (!WindowTag.empty() && HostCoding.empty() && args.size() > 1 &&
               Coding::Read(args[1], Coding::KindOf(args[1])).valid()) {
        // "X 0A1B2C ...": the tag came as an argument of its own, so no coding
        // was taken; said, rather than an empty editor without a word
        StatusBar1->setPanelText(0, texts::WindowTagAlone(WindowTag, args[1]));
    } else {
        StatusBar1->setPanelText(0, texts::StartWithoutModule);
    }

    if (HostMode) {
        setActiveControl(E_Byte[0]);
        Button2->setVisible(false);
        Label24->setLeft(Scaled(17));
    } else {
        setActiveControl(Edit2);
        for (std::uint8_t b = 0; b < 8; ++b) BitLabelOn(b);
    }

    // the menu's captions, from the command table
    for (const MenuEntry& entry : MenuBar())
        if (entry.formMade) control(entry.id)->setText(entry.caption);
    ComboBoxOff(lists::All);
    Label22->setText(texts::Label22Caption);
    Button2->setText(texts::Button2Caption);
    Label24->setText(texts::Label24Caption);

    if (WindowTag == "X" || WindowTag == "Y") {
        const WindowPlace second = SecondWindowPlace({x, y}, WindowTag[0], outerWidth(), outerHeight, area);
        setTop(second.top);
        setLeft(second.left);
        setCaption(VersionPrefix + texts::SecondWindowCaption);
    }
    StartupGuard = false;
    // The first refresh after start-up is ignored; this one takes its place so
    // that no later repaint (the window showing, a user action) is lost.
    EditChange();
}

void FormModel::FormShow() {
    EditChange();
    // a host coding that is no coding is said so at once, over the start's texts
    if (!StartupGuard) MarkCodingBox();
    if (StaleStopFile) StatusBar1->setPanelText(0, texts::StopFileNotDeleted);
    if (ShowIntro) Help1Click();
}

void FormModel::ClearCodingState() {
    ShortBitFlags.fill(false);
    ShortCodingMode = false;
    ShortLabelsLoaded = false;
    shortListByHand_ = false;
    Edit3->setVisible(false);
    for (Label* line : L_SCode) line->setVisible(false);
    Label20->setVisible(false);
    Label21->setVisible(false);
}

}  // namespace zelmor
