#include "analysis/RootMarks.h"

#include "analysis/KeyPositions.h"
#include "glyph/ComponentColouring.h"

#include <algorithm>

namespace zu {
namespace {

constexpr int kTwipsPerPixel = 15;
// The line of mark n starts below copy n of the strip: 4,380 twips is the
// middle of copy 0, the copies are 108 pixels apart.
constexpr int kKeyLineFirstX = 4380;

bool isRootKey(QChar ch) { return ch >= u'a' && ch <= u'y'; }
bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// How many roots a shown code marks: one per letter of a code of two letters
// or more; all roots, up to four, for a one-letter simple code, whose one
// letter names only the first root's key; the first root when there is no code.
int MarkLimit(const QString &shownCode)
{
    if (shownCode.size() == 1)
        return kMaxRootMarks;
    return int(std::clamp<qsizetype>(shownCode.size(), 1, kMaxRootMarks));
}

} // namespace

QString RootString(const QString &rootTable, const QString &c)
{
    if (c.isEmpty())
        return {};
    const qsizetype p = rootTable.indexOf(c, 0, Qt::CaseSensitive);
    if (p < 0)
        return {};
    return rootTable.mid(p + c.size(), kRootStringLength);
}

std::vector<RootMark> MarkRoots(const QString &rootString, const QString &shownCode)
{
    std::vector<RootMark> marks;
    const QString r = rootString.left(kRootStringLength);
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar ch = r[i];
        if (isDigit(ch))
            continue;
        if (!isRootKey(ch))
            break;
        if (i + 1 >= r.size() || !isDigit(r[i + 1]))
            break;
        const int n = int(marks.size());
        RootMark mark;
        mark.root = r.mid(i, 2);
        mark.cell = (ch.unicode() - u'a') * kRootSheetColumns + (r[i + 1].unicode() - u'0');
        // The line goes to the key that carries the root, which is the code's
        // letter in that place for a full code but not for a one-letter simple
        // code (有 is e, its first root 𠂇 sits on d).
        mark.key = QString(ch);
        mark.line = QLine(QPoint(kCopyWidth * n * kTwipsPerPixel + kKeyLineFirstX, kKeyLineTop),
                          KeyLineEnd(mark.key));
        marks.push_back(mark);
        if (int(marks.size()) >= MarkLimit(shownCode))
            break;
    }
    return marks;
}

std::vector<RootMark> RootMarks(const QString &rootTable, const QString &c, const QString &shownCode)
{
    return MarkRoots(RootString(rootTable, c), shownCode);
}

QString RootName(const QString &legend, int cell)
{
    if (cell < 0)
        return {};
    const QStringList rows = legend.split(u'\n');
    const int row = cell / kRootSheetColumns;
    if (row >= rows.size())
        return {};
    return rows[row].split(u'\t').value(cell % kRootSheetColumns);
}

QRgb KeyLineColour(int mark)
{
    static constexpr QRgb colours[kMaxRootMarks] = {
        qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(255, 0, 255)};
    return colours[qBound(0, mark, kMaxRootMarks - 1)];
}

QRect RootCellRect(int cell)
{
    return QRect((cell % kRootSheetColumns) * kRootCellSize, (cell / kRootSheetColumns) * kRootCellSize,
                 kRootCellSize, kRootCellSize);
}

QImage RootPicture(const QImage &rootSheet, int cell)
{
    const qreal ratio = rootSheet.devicePixelRatio();
    if (ratio == 1)
        return rootSheet.copy(RootCellRect(cell));
    const QRectF cellRect = RootCellRect(cell);
    QImage picture = rootSheet.copy(QRectF(cellRect.topLeft() * ratio, cellRect.size() * ratio).toRect());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace zu
