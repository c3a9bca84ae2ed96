#include "ui/practice/ExplainView.h"

#include "analysis/ComponentStrip.h"
#include "analysis/KeyPositions.h"
#include "analysis/RootMarks.h"
#include "data/ProgramData.h"
#include "practice/DrillItems.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"
#include "ui/practice/KeyLights.h"

namespace zu {

ExplainView::ExplainView(const ProgramData &data, QWidget *parent) : QWidget(parent), m_data(data)
{
    setFixedSize(px(10245 - kOrigin.x()), px(7755 - kOrigin.y()));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    const qreal dpr = devicePixelRatioF();
    m_keyboard = new ImageBox(this, true);
    m_keyboard->setGeometry(KeyboardPictureRect(kOrigin));
    m_keyboard->setPicture(QPixmap::fromImage(SharpImage(QStringLiteral(":/pictures/keyboard.png"), dpr)));
    m_keyboardImage = QImage(QStringLiteral(":/pictures/keyboard.png"));
    m_rootSheet = SharpImage(QStringLiteral(":/pictures/rootsheet.png"), dpr);
    m_controls = BuildAnalysisControls(this, kOrigin);
    // No online lookup here: the practice window explains, the main window looks up.
    m_controls.captions[3]->hide();
    m_controls.link->hide();
    m_controls.strip->raise();
    m_lights = new KeyLights(m_keyboard);
    for (LineControl *line : m_controls.lines)
        line->raise(); // above a cover: the line still reaches its key
}

void ExplainView::showCharacter(const QString &c, int copies)
{
    m_character = c;
    CharacterAnalysis analysis = AnalyseCharacter(m_data, c);
    std::optional<QImage> glyph;
    if (analysis.known()) {
        glyph = LoadGlyphPicture(m_data, c);
        // Every root of the full code, not only as many as the shortest code
        // has letters: a miss teaches the whole split (有 = 𠂇 D + 月 E).
        const QString full = m_data.files.charRecords[size_t(analysis.charIndex)].code1.trimmed();
        if (full.size() > analysis.shownCode.size())
            analysis.marks = MarkRoots(RootString(m_data.rootTable, c), full);
        if (copies >= 0 && size_t(copies) < analysis.marks.size()) {
            analysis.marks.resize(size_t(copies));
            // The code would give the rest away.
            analysis.shownCode.clear();
            analysis.otherCodes.clear();
        }
    }
    ShowAnalysis(m_controls, analysis, m_rootSheet, glyph,
                 analysis.known() ? &m_data.files.charRecords[size_t(analysis.charIndex)] : nullptr,
                 [](const RootMark &mark) { return RootKeyLine(mark, kOrigin); });
}

void ExplainView::clearCharacter()
{
    m_character.clear();
    m_controls.code->setText(QString());
    m_controls.otherCodes->setText(QString());
    m_controls.readings->setText(QString());
    for (int k = 0; k < kMaxRootMarks; ++k) {
        m_controls.roots[k]->hide();
        m_controls.lines[k]->hide();
    }
    m_controls.strip->clear();
}

void ExplainView::setRootsHidden(bool hidden)
{
    if (!hidden) {
        m_lights->showRoots();
        return;
    }
    // Each key's own colour: the lightest of a few points just inside its
    // face's edge (a root or a number may cover any one of them).
    QHash<QChar, QColor> faces;
    for (const QChar key : practice::kZoneKeys) {
        const QRect face = KeyFaceRect(key).toRect();
        QColor colour(Qt::white);
        int lightest = -1;
        for (const QPoint p : {QPoint(face.left() + 4, face.center().y()), QPoint(face.right() - 5, face.bottom() - 9),
                               QPoint(face.center().x(), face.top() + 4), QPoint(face.center().x(), face.bottom() - 9)})
            if (m_keyboardImage.valid(p) && m_keyboardImage.pixelColor(p).lightness() > lightest) {
                colour = m_keyboardImage.pixelColor(p);
                lightest = colour.lightness();
            }
        faces.insert(key, colour);
    }
    m_lights->hideRoots(faces);
}

} // namespace zu
