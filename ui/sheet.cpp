/*
 * Turns the contents of a coding sheet into pages and delivers them as PDF bytes, a file or a
 * print job. The painter measures text against the target device while it is constructed and
 * queues blocks of known height; painting then assigns those blocks to pages and runs their draw
 * functions. PDF and printer output share that route, while a file name without a PDF extension
 * gets HTML. The command entry point parses its arguments, builds the contents, then either prints
 * or writes, and turns the result into an exit code.
 */
#include "ui/sheet.h"

#include "cli/options.h"
#include "cli/sheet_command.h"
#include "core/native_file.h"
#include "core/return_store.h"
#include "core/settings.h"
#include "core/text.h"
#include "ui/print_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <numeric>
#include <ostream>

namespace zelmor::ui {

namespace {

// The length is passed along, so the conversion does not depend on a terminating zero.
QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The map's colours, as the window's map and the legend name them.
const QColor kSet(0x2b, 0x57, 0x97);
const QColor kClear(0xff, 0xff, 0xff);
// Also the fallback in the map: a cell whose fill is not Set, Changed or Clear gets this grey.
const QColor kUnlabelled(0xe6, 0xe6, 0xe6);
const QColor kChanged(0xf0, 0xa3, 0x0a);
const QColor kOverride(0xe3, 0x1a, 0x0f);
const QColor kRule(0x80, 0x80, 0x80);
const QColor kByteRow(0xee, 0xee, 0xee);

// Lays the sheet out on pages: blocks of known height placed top down, a
// block never split, a title kept with what follows it, a table's column
// heads repeated on each page it continues on.
class SheetPainter {
  public:
    // The device must already have its resolution, page size and margins, because they are read
    // here once and each later measurement builds on them. The fonts and the padding have to be
    // set before build(), which measures with them.
    SheetPainter(const sheet::Contents& c, QPagedPaintDevice& device) : c_(c), device_(device) {
        // Device units in one point: at 300 dpi this is 300 / 72, about 4.17, so a rule of half a
        // point is about 2 units wide.
        pt_ = device.logicalDpiY() / 72.0;
        width_ = device.width();
        height_ = device.height();
        body_ = QFont(QStringLiteral("DejaVu Sans"));
        body_.setPointSizeF(9);
        // no ligatures: the text layer keeps "fi" and "ff" as letters a search finds
        body_.setStyleStrategy(QFont::PreferNoShaping);
        bold_ = body_;
        bold_.setBold(true);
        small_ = body_;
        small_.setPointSizeF(8);
        mono_ = QFont(QStringLiteral("DejaVu Sans Mono"));
        mono_.setStyleHint(QFont::Monospace);
        mono_.setStyleStrategy(QFont::PreferNoShaping);
        mono_.setPointSizeF(8.5);
        title_ = bold_;
        title_.setPointSizeF(11);
        pad_ = 2.5 * pt_;
        build();
    }

    // Returns the number of pages drawn, or 0 when the painter could not begin. Pages are worked
    // out before drawing starts, since each header states the total.
    int paint() {
        const std::vector<std::vector<std::pair<std::size_t, double>>> pages = paginate();
        QPainter p;
        // a printer that will not start the job
        if (!p.begin(&device_)) return 0;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            // Beginning the painter already opens the first page, so a new one is asked for only
            // from the second on; otherwise the sheet would start with a blank page.
            if (n > 0) device_.newPage();
            header(p, static_cast<int>(n + 1), static_cast<int>(pages.size()));
            // A pair holds a block's index and its top on this page. Column heads can turn up on
            // several pages, so a draw function has to be repeatable and take its vertical place
            // only from y.
            for (const auto& [block, y] : pages[n]) blocks_[block].draw(p, y);
        }
        p.end();
        return static_cast<int>(pages.size());
    }

  private:
    using Draw = std::function<void(QPainter&, double)>;
    // The height has to cover what draw paints from y downwards: pagination goes by the height
    // alone and never looks at the drawing.
    struct Block {
        double height = 0;
        Draw draw;
        bool keepWithNext = false;
        int table = -1;     // the table this block is a row of
        bool head = false;  // the table's column heads
    };

    // Metrics are taken for the output device, not the screen, so they come out in the same units
    // as width_ and height_.
    double lineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).lineSpacing(); }
    double ascent(const QFont& font) const { return QFontMetricsF(font, &device_).ascent(); }
    double textWidth(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, &device_).horizontalAdvance(text);
    }

    // Lines of at most `width`, broken at blanks; a word is broken only
    // where it alone is wider than the width.
    QStringList wrap(const QString& text, const QFont& font, double width) const {
        // An empty text still counts as one line, so an empty paragraph or table cell keeps the
        // height of a line.
        if (text.isEmpty()) return {QString()};
        QTextLayout layout(text, font, &device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A column narrower than its padding would hand in zero or a negative width; one unit
            // is the floor.
            line.setLineWidth(std::max(width, 1.0));
            // The part is cut out of the original text by position, and blanks at the break are
            // dropped. Callers must therefore not expect the lines joined together to give the
            // text back.
            QString part = text.mid(line.textStart(), line.textLength());
            while (part.endsWith(QLatin1Char(' '))) part.chop(1);
            lines << part;
        }
        layout.endLayout();
        return lines;
    }

    // The least width at which no word between blanks has to be broken; 0 for an empty text. The
    // column widths use it as their lower bound.
    double widestWord(const QFont& font, const QString& text) const {
        double widest = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, textWidth(font, word));
        return widest;
    }

    void add(Block b) { blocks_.push_back(std::move(b)); }

    // A paragraph; continuation lines indented by `indent`.
    void paragraph(const QString& text, const QFont& font, double indent = 0, double spaceAfter = 0) {
        // Wrapped at full width first, which settles the first line. With an indent, what follows
        // that line is joined again and wrapped anew, because the later lines have less room.
        QStringList lines = wrap(text, font, width_);
        if (indent > 0 && lines.size() > 1) {
            // the first line as it is, the rest in the narrower width
            const QString first = lines.first();
            // The first line lost its trailing blanks in wrap(), so the remainder starts with the
            // blank of the break; trimming keeps it from adding to the indent.
            const QString rest = text.mid(first.size()).trimmed();
            lines = QStringList{first} + wrap(rest, font, width_ - indent);
        }
        const double lh = lineHeight(font);
        const double asc = ascent(font);
        // Everything the drawing needs is captured by value, as these locals are gone by the time
        // paint() calls it. The space after is part of the height only, so it moves the next block
        // down without being drawn.
        add({lh * lines.size() + spaceAfter, [lines, font, lh, asc, indent](QPainter& p, double y) {
                 p.setFont(font);
                 p.setPen(Qt::black);
                 for (int i = 0; i < lines.size(); ++i)
                     p.drawText(QPointF(i == 0 ? 0 : indent, y + asc + i * lh), lines[i]);
             }});
    }

    // The 8 points above and 2 below belong to the block, so a title at the top of a page keeps
    // its distance from the header too. The closing true is keepWithNext.
    void title(const QString& text) {
        const double above = 8 * pt_;
        const double lh = lineHeight(title_);
        const double asc = ascent(title_);
        const QFont font = title_;
        add({above + lh + 2 * pt_,
             [text, font, above, asc](QPainter& p, double y) {
                 p.setFont(font);
                 p.setPen(Qt::black);
                 p.drawText(QPointF(0, y + above + asc), text);
             },
             true});
    }

    // Blocks appear on paper in the order they are added here. A title is kept with the block
    // after it, so an empty list of changes and a missing table each get a sentence to stand under
    // their title.
    void build() {
        headerLines();
        if (c_.hasReceived) paragraph(QStringLiteral("Received coding: ") + qs(c_.received), body_, 0, 2 * pt_);
        if (c_.hasReceived) {
            title(QStringLiteral("Changes from the received coding"));
            if (c_.changes.empty()) paragraph(QStringLiteral("None: the coding is the one received."), body_);
            // Continuation lines hang by two characters of the monospaced font.
            for (const std::string& change : c_.changes) paragraph(qs(change), mono_, 2 * textWidth(mono_, "x"), pt_);
        }
        title(QStringLiteral("Map"));
        mapBlocks();
        paragraph(qs(c_.legend), small_);
        title(qs(c_.rowsTitle));
        if (c_.columns.empty())
            paragraph(QStringLiteral("No coding to show."), body_);
        else
            rowBlocks();
    }

    // ---- the header of every page

    void headerLines() {
        // Both places carry the marker %1, so one arg() fills the two and gives "page 99 of 99".
        // The width is reserved this way because the real page count is not known until the blocks
        // exist.
        const QString number = QStringLiteral("page %1 of %1").arg(99);
        numberWidth_ = textWidth(bold_, number);
        const QString module = c_.heading.module.empty() ? QStringLiteral("module not given") : qs(c_.heading.module);
        titleLines_ = wrap(QStringLiteral("Coding sheet: ") + module, bold_, width_ - numberWidth_ - 6 * pt_);
        infoLines_ = wrap(QStringLiteral("Label file: ") +
                              (c_.heading.labelFile.empty() ? QStringLiteral("none") : qs(c_.heading.labelFile)),
                          small_, width_);
        infoLines_ += wrap(QStringLiteral("Date: ") + qs(c_.heading.date), small_, width_);
        infoLines_ += wrap(qs(c_.codingName) + QStringLiteral(": ") + qs(c_.coding), small_, width_);
        // The same lines head every page, so one height serves them all: the wrapped lines plus 3
        // points down to the rule. The body starts another 6 points lower, at top_.
        headerHeight_ = titleLines_.size() * lineHeight(bold_) + infoLines_.size() * lineHeight(small_) + 3 * pt_;
        top_ = headerHeight_ + 6 * pt_;
    }

    void header(QPainter& p, int page, int pages) {
        double y = 0;
        p.setPen(Qt::black);
        p.setFont(bold_);
        const QString number = QStringLiteral("page %1 of %2").arg(page).arg(pages);
        // Set flush right by its own measured width; the title lines were wrapped narrower to
        // leave this corner free.
        p.drawText(QPointF(width_ - textWidth(bold_, number), ascent(bold_)), number);
        for (const QString& line : titleLines_) {
            p.drawText(QPointF(0, y + ascent(bold_)), line);
            y += lineHeight(bold_);
        }
        p.setFont(small_);
        for (const QString& line : infoLines_) {
            p.drawText(QPointF(0, y + ascent(small_)), line);
            y += lineHeight(small_);
        }
        p.setPen(QPen(kRule, 0.5 * pt_));
        p.drawLine(QPointF(0, headerHeight_), QPointF(width_, headerHeight_));
    }

    // ---- the map

    void mapBlocks() {
        const double side = lineHeight(body_) * 1.4;
        // The first column fits the wider of its bold heading and the longest row name, with
        // padding on both sides.
        double first = textWidth(bold_, qs(c_.mapFirstColumn));
        for (const sheet::MapRow& row : c_.map) first = std::max(first, textWidth(body_, qs(row.name)));
        first += 2 * pad_;
        const double hex =
            std::max(textWidth(bold_, QStringLiteral("Hex")), textWidth(mono_, QStringLiteral("FF"))) + 2 * pad_;
        const double gap = pt_;
        const QFont body = body_, bold = bold_, mono = mono_;
        const double asc = ascent(body_);
        const double pt = pt_;
        // The number ties the rows to their column heads, so that pagination can find the heads to
        // repeat.
        const int table = tables_++;
        // Bit 7 stands leftmost: it gets offset 0, and bit 0 gets seven steps of side plus gap.
        auto cellX = [first, hex, side, gap](int bit) { return first + hex + (7 - bit) * (side + gap); };
        // The gap is counted in the height, which keeps the squares of neighbouring rows apart.
        // The last three values mark the block as kept with the next, as part of this table and as
        // its heads.
        add({side + gap,
             [=, this, name = qs(c_.mapFirstColumn)](QPainter& p, double y) {
                 p.setFont(bold);
                 p.setPen(Qt::black);
                 // Centres the font's ascent in the square: half of what is left over goes above
                 // the text, and the baseline lies one ascent further down.
                 const double base = y + (side - asc) / 2 + asc;
                 p.drawText(QPointF(pad_, base), name);
                 p.drawText(QPointF(first + pad_, base), QStringLiteral("Hex"));
                 for (int bit = 7; bit >= 0; --bit) {
                     const QString digit = QString::number(bit);
                     p.drawText(QPointF(cellX(bit) + (side - textWidth(bold, digit)) / 2, base), digit);
                 }
             },
             true, table, true});
        for (const sheet::MapRow& row : c_.map) {
            // The row is copied into the draw function, while fonts and measuring helpers are
            // reached through this; the painter object therefore has to live until painting is
            // over.
            add({side + gap,
                 [=, this](QPainter& p, double y) {
                     const double base = y + (side - asc) / 2 + asc;
                     p.setPen(Qt::black);
                     p.setFont(body);
                     p.drawText(QPointF(pad_, base), qs(row.name));
                     p.setFont(mono);
                     p.drawText(QPointF(first + pad_, base), qs(row.hex));
                     // Index 0 of the row's bits is the leftmost cell: cellX(7 - i) moves i steps
                     // to the right, under the head for bit 7 - i.
                     for (int i = 0; i < 8; ++i) {
                         const sheet::MapCell& cell = row.bits[i];
                         const QRectF box(cellX(7 - i), y, side, side);
                         const QColor fill = cell.fill == sheet::Fill::Set       ? kSet
                                             : cell.fill == sheet::Fill::Changed ? kChanged
                                             : cell.fill == sheet::Fill::Clear   ? kClear
                                                                                 : kUnlabelled;
                         p.fillRect(box, fill);
                         if (cell.override) {
                             // inside the cell, so neighbours keep their own edges
                             const double w = 2 * pt;
                             // A pen straddles the line it draws, so the rectangle is drawn in by
                             // half the pen width: 1 point for a 2 point pen puts the outer edge
                             // exactly on the cell's border.
                             p.setPen(QPen(kOverride, w));
                             p.drawRect(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
                         } else {
                             p.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 0.5 * pt));
                             p.drawRect(box);
                         }
                         const QFont& font = cell.named ? bold : body;
                         p.setFont(font);
                         p.setPen(cell.fill == sheet::Fill::Set ? Qt::white : Qt::black);
                         const QString digit = qs(sheet::cellText(cell));
                         p.drawText(QPointF(box.left() + (side - textWidth(font, digit)) / 2, base), digit);
                     }
                 },
                 false, table});
        }
        // Space after the whole map goes onto its last block, or onto the heads when there are no
        // rows. Only pagination sees it; the drawing is unchanged.
        blocks_.back().height += 4 * pt_;
    }

    // ---- the table of bits and fields

    std::vector<double> columnWidths() const {
        // Needs at least one column, which build() makes sure of. For each column, least keeps its
        // widest word whole and wanted keeps its longest cell on one line, both with padding.
        const std::size_t n = c_.columns.size();
        std::vector<double> least(n, 0), wanted(n, 0);
        auto measure = [&](std::size_t i, const QString& text, const QFont& font) {
            least[i] = std::max(least[i], widestWord(font, text) + 2 * pad_);
            wanted[i] = std::max(wanted[i], textWidth(font, text) + 2 * pad_);
        };
        for (std::size_t i = 0; i < n; ++i) measure(i, qs(c_.columns[i]), bold_);
        for (const sheet::TableRow& row : c_.rows)
            for (std::size_t i = 0; i < n && i < row.cells.size(); ++i)
                measure(i, qs(row.cells[i]), row.byte ? bold_ : body_);
        // A long text may ask for no more than the page, so it cannot outweigh the other columns
        // beyond that when room is shared out.
        for (std::size_t i = 0; i < n; ++i) wanted[i] = std::min(wanted[i], width_);
        const double sumLeast = std::accumulate(least.begin(), least.end(), 0.0);
        const double sumWanted = std::accumulate(wanted.begin(), wanted.end(), 0.0);
        std::vector<double> widths(n);
        if (sumWanted <= width_) {
            // the label column takes what is left
            widths = wanted;
            const auto label = std::find(c_.columns.begin(), c_.columns.end(), "Label") - c_.columns.begin();
            // When no column is called "Label", the search ends at n and the last column takes the
            // surplus instead. Either way the widths add up to the page width.
            widths[static_cast<std::size_t>(label) < n ? static_cast<std::size_t>(label) : n - 1] += width_ - sumWanted;
            return widths;
        }
        // the short columns (byte, bits, changed) whole where they fit, the
        // texts share the rest; every word stays whole
        std::vector<bool> text(n);
        double fixed = 0, textLeast = 0, textWanted = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Matched on the exact heading: a column under another name is treated as short and
            // keeps its full wanted width where that is possible.
            text[i] = c_.columns[i] == "Label" || c_.columns[i] == "Value" || c_.columns[i] == "Received";
            (text[i] ? textLeast : fixed) += text[i] ? least[i] : wanted[i];
            if (text[i]) textWanted += wanted[i];
        }
        if (fixed + textLeast <= width_) {
            // Each text column starts at its least width and gets a share of the room in
            // proportion to what it still wants. With a page of 100, short columns taking 30, and
            // texts of least 10 and 20 and wanted 50 and 60, the room is 40 against 80 missing, so
            // the texts become 30 and 40.
            const double room = width_ - fixed - textLeast;
            for (std::size_t i = 0; i < n; ++i)
                widths[i] = text[i] ? least[i] + (wanted[i] - least[i]) * room / std::max(textWanted - textLeast, 1.0)
                                    : wanted[i];
        } else if (sumLeast <= width_) {
            // Here the short columns give way as well. With a page of 100, least 10 and 60, and
            // wanted 50 and 80, half of each difference is granted, giving 30 and 70. The divisor
            // is positive, since the wanted sum exceeds the page and the least sum does not.
            for (std::size_t i = 0; i < n; ++i)
                widths[i] = least[i] + (wanted[i] - least[i]) * (width_ - sumLeast) / (sumWanted - sumLeast);
        } else {
            // a single word wider than the page: only then is a word broken
            for (std::size_t i = 0; i < n; ++i) widths[i] = least[i] * width_ / sumLeast;
        }
        return widths;
    }

    void rowBlocks() {
        const std::vector<double> widths = columnWidths();
        const int table = tables_++;
        // Cells are matched to columns by position: a row that is too short gets empty boxes, and
        // cells past the last column are not drawn.
        auto rowBlock = [&](const std::vector<std::string>& cells, const QFont& font, bool shaded, bool head) {
            std::vector<QStringList> lines;
            std::size_t most = 1;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                lines.push_back(wrap(i < cells.size() ? qs(cells[i]) : QString(), font, widths[i] - 2 * pad_));
                most = std::max<std::size_t>(most, static_cast<std::size_t>(lines.back().size()));
            }
            const double lh = lineHeight(font);
            const double asc = ascent(font);
            // The cell with the most lines sets the height of the whole row, and each box is drawn
            // to that height so the borders meet.
            const double height = most * lh + 2 * pad_;
            const double pad = pad_, pt = pt_;
            add({height,
                 [=](QPainter& p, double y) {
                     double x = 0;
                     for (std::size_t i = 0; i < widths.size(); ++i) {
                         const QRectF box(x, y, widths[i], height);
                         // Fill, border and text go in this order, as the shading would otherwise
                         // cover the other two.
                         if (shaded) p.fillRect(box, kByteRow);
                         p.setPen(QPen(kRule, 0.5 * pt));
                         p.drawRect(box);
                         p.setPen(Qt::black);
                         p.setFont(font);
                         for (int l = 0; l < lines[i].size(); ++l)
                             p.drawText(QPointF(x + pad, y + pad + asc + l * lh), lines[i][l]);
                         x += widths[i];
                     }
                 },
                 // a byte's line stays with its first bit
                 shaded, table, head});
        };
        // The heads are passed as shaded, which also keeps them with the first row below.
        rowBlock(c_.columns, bold_, true, true);
        for (const sheet::TableRow& row : c_.rows) rowBlock(row.cells, row.byte ? bold_ : body_, row.byte, false);
    }

    // ---- pages

    std::vector<std::vector<std::pair<std::size_t, double>>> paginate() const {
        // Goes through the blocks once, top down, and returns for each page the block indexes with
        // their y positions. There is always at least one page.
        std::vector<std::vector<std::pair<std::size_t, double>>> pages(1);
        double y = top_;
        // The number of blocks, which is no valid index, stands for a table whose heads have not
        // come by yet.
        std::vector<std::size_t> heads(static_cast<std::size_t>(tables_), blocks_.size());
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            const Block& b = blocks_[i];
            if (b.head) heads[static_cast<std::size_t>(b.table)] = i;
            // a title or column heads go where the block they lead to fits too
            double needed = b.height;
            // Follows the chain up to and including the first block that is not kept with its
            // next. A title of 40, heads of 30, a byte row of 20 and a bit row of 20 need 110
            // together, so at y 920 on a page of 1000 the title already moves to the next page.
            for (std::size_t k = i; k + 1 < blocks_.size() && blocks_[k].keepWithNext; ++k)
                needed += blocks_[k + 1].height;
            // A block too tall for any page is still placed when its page is empty; without that
            // check it would leave a blank page behind.
            if (y + needed > height_ && !pages.back().empty()) {
                pages.emplace_back();
                y = top_;
                // Heads are repeated only for a row in the middle of its table. When the heads
                // themselves open the page, they are placed below like any other block.
                if (b.table >= 0 && !b.head && heads[static_cast<std::size_t>(b.table)] < blocks_.size()) {
                    const std::size_t head = heads[static_cast<std::size_t>(b.table)];
                    pages.back().emplace_back(head, y);
                    y += blocks_[head].height;
                }
            }
            pages.back().emplace_back(i, y);
            y += b.height;
        }
        return pages;
    }

    // Contents and device are held by reference and must outlive the painter.
    const sheet::Contents& c_;
    QPagedPaintDevice& device_;
    // All lengths are in device units, not points.
    double pt_ = 1, width_ = 0, height_ = 0, pad_ = 0;
    QFont body_, bold_, small_, mono_, title_;
    QStringList titleLines_, infoLines_;
    double numberWidth_ = 0, headerHeight_ = 0, top_ = 0;
    std::vector<Block> blocks_;
    // Hands out the table numbers and, once build() is done, gives the size of the heads list in
    // paginate().
    int tables_ = 0;
};

}  // namespace

// The temporary painter lives until paint() has returned, which the draw functions that refer back
// to it rely on.
int paintSheet(const sheet::Contents& contents, QPagedPaintDevice& device) {
    return SheetPainter(contents, device).paint();
}

std::string sheetPdf(const sheet::Contents& contents, bool letter) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // the writer ends the file when it goes
        QPdfWriter writer(&buffer);
        // PDF/A-1b, as workshops keep these sheets for years: fonts embedded,
        // XMP metadata and an sRGB output intent, no transparency
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(QStringLiteral("Coding sheet ") + qs(contents.heading.module));
        writer.setCreator(QStringLiteral("zelmor"));
        // Resolution, page size and margins come before paintSheet(), whose painter measures the
        // device as it is constructed. On A4 the side margins leave 210 - 30 = 180 mm for the
        // text.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        paintSheet(contents, writer);
    }
    const QByteArray& bytes = buffer.data();
    // The bytes are copied out, as the buffer ends with this function.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

PrintRequest sheetPrintRequest(const sheet::Contents& contents, bool letter) {
    PrintRequest request;
    // An empty module is left out together with its blank, so the title does not end up with two
    // blanks in a row.
    request.jobTitle = QStringLiteral("Coding sheet ") +
                       (contents.heading.module.empty() ? QString() : qs(contents.heading.module) + QLatin1Char(' ')) +
                       qs(contents.coding);
    request.letter = letter;
    // the contents are copied: the request may outlive the caller's
    request.pdf = [contents](bool onLetter) {
        const std::string bytes = sheetPdf(contents, onLetter);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    // A sheet has at least one page, so a count of 0 can only mean that painting did not begin.
    request.paint = [contents](QPagedPaintDevice& printer) { return paintSheet(contents, printer) > 0; };
    return request;
}

QString printedText(const PrintOutcome& outcome) {
    switch (outcome.kind) {
        case PrintOutcome::Kind::Sent:
            // A job number of 0 or less counts as unknown, and the text then names the printer
            // alone.
            return outcome.job > 0
                       ? QCoreApplication::translate("Printing", "Sheet sent to the print queue %1 as job %2.")
                             .arg(outcome.queue)
                             .arg(outcome.job)
                       : QCoreApplication::translate("Printing", "Sheet sent to the printer %1.").arg(outcome.queue);
        case PrintOutcome::Kind::Cancelled:
            // Cancelling yields an empty text, so there is nothing to show for it.
            return {};
        default:
            return outcome.message;
    }
}

// Returns an empty string on success and the exception's text on failure, so callers test for
// empty instead of catching.
std::string writeSheet(const sheet::Contents& contents, const std::filesystem::path& path,
                       const sheet::ProgramFiles& own, bool letter) {
    // Upper case makes the comparison ignore the case of the name: "sheet.Pdf" gives ".PDF". Any
    // other extension, or none, gets HTML.
    const std::string ext = UpperAscii(path.extension().string());
    try {
        // made whole in memory first: a write that fails leaves the old file as it was
        sheet::writeFile(path, ext == ".PDF" ? sheetPdf(contents, letter) : sheet::html(contents), own);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

sheet::ProgramFiles programFiles(const std::filesystem::path& programDir, const std::filesystem::path& historyFile,
                                 const std::filesystem::path& labelFile) {
    // The values are matched to the fields by position, so this order has to follow the struct's.
    return {labelFile, programDir, pathFromQt(QCoreApplication::applicationFilePath()), historyFile};
}

std::string sheetDate() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

std::string sheetDay() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

std::filesystem::path pathFromQt(const QString& name) {
#ifdef _WIN32
    // Wide characters keep names outside the system's code page intact on Windows; elsewhere Qt's
    // own file name encoding supplies the bytes.
    return std::filesystem::path(name.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(name);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

namespace {

// --print [QUEUE]: the print module beside the program, no window
int printSheetCommand(const sheet::Contents& contents, const sheet::Command& command, std::ostream& out,
                      std::ostream& err) {
    // Declared before the function taken from it, so the module object still exists while the
    // print call runs.
    const PrintModule module(QCoreApplication::applicationDirPath());
    const PrintFunction print = module.print();
    if (!print) {
        err << "zelmor: Printing is not available: the print module could not be loaded. "
            << WithoutControls(module.failure().toStdString()) << "\n";
        return 2;
    }
    PrintRequest request = sheetPrintRequest(contents, command.letter);
    request.queue = QString::fromUtf8(command.queue.data(), static_cast<qsizetype>(command.queue.size()));
    PrintOutcome outcome;
    print(request, outcome);
    // The text is cut to the message limit and stripped of control characters before it reaches
    // the terminal.
    const std::string said = WithoutControls(TextForMessage(printedText(outcome).toStdString(), 1000));
    if (outcome.kind == PrintOutcome::Kind::Sent) {
        out << said << "\n";
        return 0;
    }
    // Waiting counts as success for the exit code, but its message goes to the error stream, so
    // only a sheet that was sent is reported on standard output.
    if (outcome.kind == PrintOutcome::Kind::Waiting) {
        err << "zelmor: " << said << "\n";
        return 0;
    }
    // Each remaining outcome ends here with code 2, a cancelled job included.
    err << "zelmor: The sheet was not printed: " << said << "\n";
    return 2;
}

}  // namespace

// Returns 0 when help was shown, the sheet was written, or the job was sent or is waiting, and 2
// for failures. Standard exceptions are turned into messages here and do not reach the caller.
int runSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const sheet::Command command = cli::ParseSheetCommand(args);
        if (command.help) {
            out << cli::SheetHelpText();
            return 0;
        }
        const sheet::Contents contents = sheet::contentsFor(command, sheetDate());
        // Printing returns before any output path is looked at, so the file steps below apply only
        // to writing.
        if (command.print) return printSheetCommand(contents, command, out, err);
        // the history's file as the window would use it
        const std::filesystem::path dir = pathFromQt(QCoreApplication::applicationDirPath());
        const sheet::ProgramFiles own =
            programFiles(dir, HistoryFilePath(Settings(dir / "Zelmor.ini"), dir), PathFromText(command.labels));
        // the name exactly as given, byte for byte
        const std::string failure = writeSheet(contents, PathFromText(command.output), own, command.letter);
        if (!failure.empty()) {
            err << "zelmor: " << WithoutControls(TextForMessage(failure, 1000)) << "\n";
            return 2;
        }
        return 0;
    } catch (const cli::UsageError& e) {
        // The first matching handler wins, so usage errors are caught ahead of the general case
        // and are the ones that add the help hint.
        err << "zelmor: " << WithoutControls(TextForMessage(e.what(), 1000)) << "\n" << cli::kHelpHint;
    } catch (const std::exception& e) {
        err << "zelmor: " << WithoutControls(TextForMessage(e.what(), 1000)) << "\n";
    }
    return 2;
}

}  // namespace zelmor::ui
