#include "glyphs/GlyphData.h"

#include <QFile>
#include <QImage>

namespace zu::datagen {

// Placeholder until the glyph step lands: empty files and blank pictures.
void buildGlyphData(const Inputs &inputs, CharacterSet &)
{
    for (const char *name : {"ppdata.dll", "pppict.dll", "zgdata.dll", "wbtxts.dll"}) {
        QFile f(inputs.outDir + "/" + name);
        f.open(QIODevice::WriteOnly);
    }
    QFile report(inputs.reportsDir() + "/decomposition.tsv");
    report.open(QIODevice::WriteOnly);
    QImage keyboard(653, 212, QImage::Format_RGB32);
    keyboard.fill(Qt::white);
    keyboard.save(inputs.picturesDir() + "/keyboard.png");
    QImage sheet(180, 450, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.save(inputs.picturesDir() + "/rootsheet.png");
}

} // namespace zu::datagen
