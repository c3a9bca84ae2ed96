#include "glyphs/RootGlyphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

namespace zu::datagen {
namespace {

// Noto CJK's ideographic em box lies from 0.12 em below the baseline to 0.88 em
// above it.
constexpr double kEmAscent = 0.88;

} // namespace

QFont rootFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void drawRootText(QPainter &painter, const QString &text, const QRectF &box, const QColor &colour, bool bold)
{
    if (!rootFontCovers(text))
        return; // a blank beats the font's box for a missing glyph
    // Several characters share the box side by side.
    const qsizetype units = qMax<qsizetype>(1, text.toUcs4().size());
    const int em = qMax(1, int(qMin(box.height(), box.width() / double(units))));
    const QFont font = rootFont(em, bold);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(box.center().x() - advance / 2, box.center().y() - em / 2.0 + kEmAscent * em), text);
    painter.restore();
}

void drawRoot(QPainter &painter, const RootPicture &root, const QRectF &box, const QColor &colour, bool bold)
{
    if (root.outline.isEmpty()) {
        drawRootText(painter, root.text, box, colour, bold);
        return;
    }
    const QRectF bounds = root.outline.boundingRect();
    const double scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Bold as the font's bold weight is: the outline widened by a thin pen.
    painter.setPen(bold ? QPen(colour, 0.7) : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPath(place.map(root.outline));
    painter.restore();
}

bool rootFontCovers(const QString &text)
{
    const QFontMetricsF metrics(rootFont(16));
    for (char32_t c : text.toUcs4())
        if (!metrics.inFontUcs4(c))
            return false;
    return true;
}

} // namespace zu::datagen
