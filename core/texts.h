/*
 * Holds the wording the program shows in captions, menus, dialogs and messages. Fixed texts are
 * constants; texts with a value in them are small functions that join the pieces and return a new
 * string. Several constants are only the head or tail of a sentence, and their leading or trailing
 * space, quote or full stop is part of how they join. Some also spell out limits that other code
 * enforces, so wording and limit have to change together.
 */
#pragma once
// The program's own texts. Where two places share a text they use one constant.
#include <string>

namespace zelmor::texts {

// As inline constexpr, these can stand in a header that many sources include without a clash of
// definitions at link time.
inline constexpr const char* NormalCaption = "Zelmor coding editor";
inline constexpr const char* SecondWindowCaption = "Zelmor no.2";
inline constexpr const char* ShortCodingCaption = "Short coding";

inline constexpr const char* StartWithModule = "Started by the host with module identification";
inline constexpr const char* StartWithoutModule = "Type a coding, or open a label file";
// the host gave the window tag as an argument of its own ("X 0A1B2C"), not joined to the coding
inline std::string WindowTagAlone(const std::string& tag, const std::string& next) {
    // Tag "X" and next "0A1B2C" give "(as X0A1B2C)", the joined form. Only the first 20 characters
    // of next are quoted, so a long argument cannot flood the line.
    return "Tag " + tag + " came alone: no coding taken (as " + tag + next.substr(0, 20) + ")";
}
inline constexpr const char* EmptyCoding = "No coding: type hexadecimal byte pairs or a decimal short coding";
inline constexpr const char* InvalidShortCoding = "A short coding holds decimal digits only (no A-F)";
// 16777215 is 2 to the power of 24 less 1, the largest value of the 24 bits that ShortCodingSize
// names.
inline constexpr const char* ShortCodingOutOfRange = "A short coding lies between 0 and 16777215";
inline constexpr const char* NoCodingPrefix = "No coding yet: ";
inline std::string NoCodingBecause(const std::string& why) {
    // The reason is added as it is, without a full stop, so texts such as EmptyCoding fit behind
    // the prefix.
    return NoCodingPrefix + why;
}
inline constexpr const char* CodingChanged = "Coding changed from the one received";
inline constexpr const char* CodingRestored = "Coding restored to the one received";
inline constexpr const char* CodingReturned = "Coding returned";
// what the return did beside the coding, each said after CodingReturned
inline constexpr const char* ExchangeLinkReplaced =
    "from-rpk.txt was a symbolic link: it is now a file of its own, the file the link named is untouched";
inline constexpr const char* IdentificationControls =
    "the identification's control characters are written to from-rpk.txt as ?";
inline constexpr const char* CodingCopiedAsBinary = "Coding copied to the clipboard as binary lines, one per byte";
inline std::string ByteCountText(std::size_t n) {
    // Only 1 takes the singular; an empty coding reads "0 bytes".
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}
inline constexpr const char* ShortCodingSize = "24 option bits";
inline constexpr const char* SelectedBytePrefix = "Byte ";

// In the menu texts "&" marks the letter that picks the item from the keyboard, so moving it
// changes the key and not just the look.
inline constexpr const char* MenuExit = "E&xit";
inline constexpr const char* MenuBackToStandard = "&Restore received coding";
inline constexpr const char* MenuCopy = "&Copy coding and labels";
inline constexpr const char* MenuAbout = "&About";
inline constexpr const char* MenuHelp = "&Help";
inline constexpr const char* MenuReturn = "Re&turn coding to host";
// the key after the tab is shown beside the item, and is no shortcut of the menu's own
inline constexpr const char* MenuEdit = "&Edit";
inline constexpr const char* MenuUndo = "&Undo\tCtrl+Z";
inline constexpr const char* MenuRedo = "&Redo\tCtrl+Y";

inline constexpr const char* Label22Caption = "Meaning of the bits of the selected byte";
inline constexpr const char* Button2Caption = "Open labels...";
inline constexpr const char* Label24Caption = "Coding:";
inline constexpr const char* Label20Caption = "Set options";
inline constexpr const char* Label21Caption = "Open a short-coding list...";

inline constexpr const char* MissingLabelFile = "No label file was found for this module.";
inline constexpr const char* MissingLabelFileHint = "The coding can still be edited bit by bit.";
// `name` as a message shows it (the caller shortens it)
inline std::string Utf16LabelFile(const std::string& name) {
    return name + " is UTF-16 text and was not read: label files are single-byte text.";
}
// The 1000 repeats kMaxLabelTextBytes of core/text.h as plain text and does not follow when that
// constant changes.
inline constexpr const char* LabelTextsShortenedPrefix = "Label texts longer than 1000 bytes are shortened: ";
inline std::string LabelTextsShortened(const std::string& name) {
    return LabelTextsShortenedPrefix + name;
}

inline constexpr const char* LabelDialogTitle = "Open a label file";
// Description and patterns alternate between "|" signs, and ";" parts the patterns. Both cases are
// listed for file systems that tell them apart; a name ending in .Xpl is then found only under
// "All files".
inline constexpr const char* LabelDialogFilter = "Label files (*.xpl *.lbl)|*.xpl;*.XPL;*.lbl;*.LBL|All files (*)|*";
inline constexpr const char* ShortListDialogTitle = "Open a short-coding list";
inline constexpr const char* ShortListDialogFilter =
    "Short-coding lists (*.xpl *.lbl *.txt)|*.xpl;*.XPL;*.lbl;*.LBL;*.txt;*.TXT|All files (*)|*";
inline constexpr const char* StopFileNotDeleted =
    "stop-rpk.txt cannot be deleted: the host cannot close this window through it.";
inline constexpr const char* CannotOpenLabelFile = "The label file cannot be opened.";
// The two endings are those of LabelDialogFilter; a further kind of label file has to be named in
// both.
inline constexpr const char* NotALabelFile = "This is not a label file: the name must end in .xpl or .lbl.";
// ReadShortCodingList puts the list's remark straight behind its noPlusText, which is what the
// space at the end is for.
inline constexpr const char* ShortListLineWithoutPlus = "Short-coding list stopped at a line without '+'. ";

// Starts with a space because the rejected digits go in front of it.
inline constexpr const char* InvalidByte = " is not a hexadecimal byte (00 to FF)";
// Starts with the closing quote: the caller supplies the opening one and the typed text, as in
// '12x' is not a decimal number.
inline constexpr const char* NotDecimal = "' is not a decimal number.";
inline constexpr const char* FieldPastEnd = "The field runs past the end of the coding; it cannot be changed here.";
// These are the widths ReadByteWindow has no branch for between its three-byte and four-byte
// views: a field whose high bit is 27 is 28 bits wide and gets no binary digits.
inline constexpr const char* FieldTooWide =
    "The field is wider than the views can show (25 to 31 bits); it cannot be changed here.";
// The index is printed unchanged, so the caller passes the number the user sees for that byte.
inline std::string ByteNotSelected(int index) {
    return "Byte " + std::to_string(index) +
           " was not changed: select it first (click its box, or Page Up/Down), then type its digits.";
}
inline constexpr const char* ByteNotShown =
    "The selected byte could not be shown; correct its digits in the coding first.";
inline constexpr const char* NoNumericField =
    "This value box has no field of the label file behind it; the value was not written.";
inline constexpr const char* OptionGone =
    "This list's label file is no longer loaded; open it again to choose an option.";
inline constexpr const char* ValueOfWideField =
    "This value belongs to a field wider than a byte; change it in the binary view.";
// The opening quote and the typed characters come from the caller here too.
inline constexpr const char* NoCodingCharacters =
    "' is no coding: a coding holds hexadecimal digits (or a decimal short coding), and the coding box keeps what "
    "it held.";
// The full stop is added here, so `why` is a clause without one, as EmptyCoding,
// InvalidShortCoding and ShortCodingOutOfRange are.
inline std::string NotReturned(const std::string& shown, const std::string& why) {
    return "The coding '" + shown + "' was not returned: " + why + ".";
}
inline std::string CloseWithoutReturning(const std::string& shown, const std::string& why) {
    return "The coding '" + shown + "' cannot be returned: " + why +
           ".\n\nGo back to correct it, or close without returning a coding?";
}
inline std::string DeviceLabelFile(const std::string& name, const std::string& reason) {
    return name + " was not read: " + reason + ".";
}
// The text says that the clipboard holds the coding, so the coding has to be copied there before
// this is shown.
inline std::string CannotReturnThere(const std::string& shown, const std::string& failure) {
    return "The coding '" + shown + "' cannot be returned: " + failure +
           ". The clipboard holds it.\n\nGo back to the window, or close without returning a coding?";
}
inline std::string OverrideBitKept(int byte, int bit, const std::string& name) {
    return "Bit " + std::to_string(bit) + " of byte " + std::to_string(byte) + " (\"" + name +
           "\") is not to be changed here: the label file marks it so. The coding stays as it was.";
}
inline constexpr const char* ShortDigitsOnly =
    "A digit box of a short coding holds 0 or 1; the coding stays as it was.";
// `typed` as a message shows it (the caller shortens it)
inline std::string ShorthandWithoutDigits(const std::string& typed, char shorthand) {
    // Only 'd' selects the hexadecimal hint; any other shorthand character gets the one for h.
    return "'" + typed + "' has no digits to convert: " +
           (shorthand == 'd' ? "hexadecimal digits followed by d give a short coding."
                             : "decimal digits followed by h give a long coding.");
}
// It is the length that counts, not the value: 0000000012 has ten characters and is read as byte
// pairs, though 12 would fit the range.
inline std::string ShortCodingTooLong(const std::string& typed) {
    return "'" + typed +
           "' is too long for a short coding (0 to 16777215): from 10 characters on, a coding is read as "
           "hexadecimal byte pairs.";
}
// Follows the number that was too large, hence the space at its start.
inline constexpr const char* ConversionTooLarge =
    " does not fit a short coding (0 to 16777215); the coding box was not converted.";
// the return went through; its history did not
inline std::string ReturnNotInHistory(const std::string& why) {
    // Unlike NotReturned, this adds no full stop, so the message ends exactly as `why` does.
    return std::string("Coding returned; not recorded in the history: ") + why;
}
inline constexpr const char* AboutTitle = "About Zelmor";
// Ends in an open "Version ", ready for the number in kVersion to be joined on.
inline constexpr const char* AboutText = "Zelmor coding editor\nVersion ";

}  // namespace zelmor::texts
