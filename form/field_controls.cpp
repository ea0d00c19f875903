/*
 * Shows, hides and places the bit rows and the three option lists, which take up the same area of
 * the form. ComboBoxOn clears the bit rows before it does anything else, but ComboBoxOff does not
 * bring them back; that takes a call of BitLabelOn. A single list is placed by the lowest bit of
 * its field in the selected record, and the window's width decides where the coordinates come
 * from.
 */
#include "form/form_model.h"
#include "describe/byte_view.h"

namespace zelmor {

namespace {

// Rows of a field by its lowest bit, for a window narrower than layout::WideWindow.
constexpr int kCaptionRow[8] = {99, 116, 134, 150, 167, 184, 201, 217};
// The lists step by 17 a row, and their captions sit 3 to 5 lower. Both are unscaled values that
// go through Scaled() before use.
constexpr int kComboRow[8] = {95, 112, 129, 146, 163, 180, 197, 214};
// The second list has its own place at bit 0, 10 higher than the tables give: 89 for 99 and 85 for
// 95.
constexpr int kField2CaptionRow0 = 89;
constexpr int kField2ComboRow0 = 85;

}  // namespace

// A kind from 0 to 7 shows that one row and leaves the others as they are. Values that are neither
// a row nor one of the two group kinds do nothing.
void FormModel::BitLabelOn(std::uint8_t kind) {
    if (kind <= 7) {
        CB[kind]->setVisible(true);
        RowCaption[kind]->setVisible(true);
    } else if (kind == bitrows::HideAll || kind == bitrows::ShowAll) {
        const bool show = kind == bitrows::ShowAll;
        for (CheckBox* box : CB) box->setVisible(show);
        for (Label* label : RowCaption) label->setVisible(show);
    }
}

void FormModel::BitLabelOff() {
    for (Label* label : RowCaption) label->setVisible(false);
    for (CheckBox* box : CB) box->setVisible(false);
}

void FormModel::ComboBoxOn(int kind) {
    // The bit rows go for every kind, even one that matches no branch below.
    for (Label* label : RowCaption) label->setVisible(false);
    for (CheckBox* box : CB) box->setVisible(false);

    if (kind >= lists::List1 && kind <= lists::List3) {
        Label* caption = kind == lists::List1 ? _resolutionbyte1 : kind == lists::List2 ? _resolutionbyte2 : Label30;
        ComboBox* combo = kind == lists::List1 ? ComboBox1 : kind == lists::List2 ? ComboBox2 : ComboBox3;
        const bool wide = outerWidth() >= layout::WideWindow;
        caption->setLeft(wide ? 16 : Scaled(16));

        // The entry supplies the lowest bit of the field this list stands for, and that bit picks
        // the row.
        const FieldEntry& e = ListPlacementEntry(SelectedRecord(), kind);
        const int b = kind == lists::List1 ? e.Field1Low : kind == lists::List2 ? e.Field2Low : e.Field3Low;
        // A bit outside 0 to 7 has no row to index; the list then keeps its earlier top but is
        // still shown.
        if (b >= 0 && b <= 7) {
            if (wide) {
                // A wide window follows the check box where it now stands, so nothing is scaled.
                // With CB[2] at 127, the list goes to 129 and its caption to 132.
                caption->setTop(CB[b]->top() + 5);
                combo->setTop(CB[b]->top() + 2);
            } else {
                const bool field2Row0 = kind == lists::List2 && b == 0;
                caption->setTop(Scaled(field2Row0 ? kField2CaptionRow0 : kCaptionRow[b]));
                combo->setTop(Scaled(field2Row0 ? kField2ComboRow0 : kComboRow[b]));
            }
        }
        // Showing comes last, so the host has the new position before the list appears.
        combo->setVisible(true);
        caption->setVisible(true);
    } else if (kind == lists::All) {
        // With all lists shown only the captions' left edge is set; the tops stay from earlier
        // placement.
        for (Label* caption : {_resolutionbyte1, _resolutionbyte2, Label30}) caption->setLeft(Scaled(16));
        for (Control* c : std::initializer_list<Control*>{ComboBox1, ComboBox2, ComboBox3, _resolutionbyte1,
                                                          _resolutionbyte2, Label30})
            c->setVisible(true);
    } else if (kind == lists::RangeCaptions) {
        // Captions alone: the lists' own visibility is untouched. Only the second caption gets a
        // top, 150, the caption row of bit 3.
        _resolutionbyte1->setLeft(Scaled(16));
        _resolutionbyte2->setLeft(Scaled(16));
        _resolutionbyte2->setTop(Scaled(150));
        Label30->setLeft(Scaled(16));
        for (Label* caption : {_resolutionbyte1, _resolutionbyte2, Label30}) caption->setVisible(true);
    }
}

void FormModel::ComboBoxOff(int kind) {
    switch (kind) {
        case lists::List1:
            ComboBox1->setVisible(false);
            // A caption that still has text outlives its list here; the third list's caption is
            // hidden regardless.
            if (_resolutionbyte1->text().empty()) _resolutionbyte1->setVisible(false);
            break;
        case lists::List2:
            ComboBox2->setVisible(false);
            if (_resolutionbyte2->text().empty()) _resolutionbyte2->setVisible(false);
            break;
        case lists::List3:
            ComboBox3->setVisible(false);
            Label30->setVisible(false);
            break;
        case lists::All:
            // Hiding everything takes the captions too, whether or not they hold text.
            for (Control* c : std::initializer_list<Control*>{ComboBox1, ComboBox2, ComboBox3, _resolutionbyte1,
                                                              _resolutionbyte2, Label30})
                c->setVisible(false);
            break;
        case lists::RangeCaptions:
            for (Label* caption : {_resolutionbyte1, _resolutionbyte2, Label30}) caption->setVisible(false);
            break;
        default:
            break;
    }
}

}  // namespace zelmor
