// zuwubi-icons: renders the application icon (an SVG) into the PNG sizes that
// icon themes and the window use:
//   zuwubi-icons ICON.svg OUTDIR SIZE…   writes OUTDIR/<n>x<n>/apps/zuwubi.png
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Renders an SVG icon into square PNGs, one for each size argument, written as
// OUTDIR/NxN/apps/zuwubi.png. Bad usage or a bad size exits with 2, and an unreadable SVG or a
// failed write exits with 1. The tool stops at the first failure, leaving the sizes already
// written in place.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: zuwubi-icons ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zuwubi-icons: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const QString &sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "zuwubi-icons: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared to transparent before the SVG
        // is drawn over it.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // Ending the painter finishes drawing before the image is saved.
        painter.end();
        // %2 appears twice, so a size of 32 gives OUTDIR/32x32/apps.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        if (!QDir().mkpath(dir) || !picture.save(dir + QStringLiteral("/zuwubi.png"))) {
            std::fprintf(stderr, "zuwubi-icons: cannot write into %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
