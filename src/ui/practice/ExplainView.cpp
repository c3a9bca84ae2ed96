#include "ui/practice/ExplainView.h"

#include "analysis/ComponentStrip.h"
#include "analysis/KeyPositions.h"
#include "analysis/RootMarks.h"
#include "data/ProgramData.h"
#include "practice/DrillItems.h"
#include "ui/Palette.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"
#include "ui/practice/KeyLights.h"
#include "ui/writing/WritingPlayerWindow.h"
#include "data/StrokeFile.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>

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

    // Where the main window has its online lookup: the stroke-order player.
    m_write = new QPushButton(QStringLiteral("▶ 笔顺拆分演示"), this);
    m_write->setFont(SongFont(9));
    m_write->setFocusPolicy(Qt::NoFocus);
    m_write->setCursor(Qt::PointingHandCursor);
    m_write->setToolTip(QStringLiteral("一笔一笔写出这个字：每个字根写完时点亮它的键，编码随之写出"));
    m_write->move(px(720 - kOrigin.x()), px(4200 - kOrigin.y()));
    m_write->hide();
    connect(m_write, &QPushButton::clicked, this, [this] { writeOut(); });
    m_controls.strip->installEventFilter(this);
    m_controls.strip->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *open = new QAction(QStringLiteral("笔顺拆分演示…"), m_controls.strip);
    connect(open, &QAction::triggered, this, [this] { writeOut(); });
    m_controls.strip->addAction(open);
}

ExplainView::~ExplainView() = default;

WritingPlayerWindow *ExplainView::writingWindow() const { return m_writingWindow.data(); }

bool ExplainView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.strip && event->type() == QEvent::MouseButtonDblClick) {
        writeOut();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExplainView::writeOut()
{
    if (m_writable)
        OpenWritingPlayer(m_writingWindow, m_strokes, m_data.appDir, m_character, this);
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
        const QString full = analysis.record->code1.trimmed();
        if (full.size() > analysis.shownCode.size())
            analysis.marks = MarkRoots(analysis.rootString, full);
        if (copies >= 0 && size_t(copies) < analysis.marks.size()) {
            analysis.marks.resize(size_t(copies));
            // The code would give the rest away.
            analysis.shownCode.clear();
            analysis.otherCodes.clear();
        }
    }
    ShowAnalysis(m_controls, analysis, m_rootSheet, glyph,
                 analysis.record ? &*analysis.record : nullptr,
                 [](const RootMark &mark) { return RootKeyLine(mark, kOrigin); });
    // Written out only once the split is all shown (the split drill's steps
    // would be given away).
    m_writable = analysis.known() && !analysis.shownCode.isEmpty();
    m_write->setVisible(m_writable);
    m_write->adjustSize();
}

void ExplainView::clearCharacter()
{
    m_character.clear();
    m_writable = false;
    m_write->hide();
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
