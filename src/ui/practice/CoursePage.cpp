/*
 * Shows the course as a list of lessons, whose rows a delegate paints from two item roles (state
 * and mastery), beside a rich-text card for the chosen lesson and a start button. lessons() builds
 * the course once, from the context's data, stroke table, root cells, saved target times and, when
 * set, the type-along page's phrases, then reselects the saved lesson by id. refresh() recomputes
 * each lesson's state and mastery from the progress store, writes them into the rows and redraws
 * the card. showCard() saves the chosen lesson's id and builds the card's HTML. startLesson()
 * hands the lesson to the nearest enclosing PracticePanel.
 */
#include "ui/practice/CoursePage.h"

#include "analysis/QueryReport.h"
#include "analysis/RootMarks.h"
#include "data/ProgramData.h"
#include "data/StringTables.h"
#include "practice/ProgressReader.h"
#include "ui/Palette.h"
#include "ui/SavedSettings.h"
#include "ui/practice/LessonPage.h"
#include "ui/practice/TypeAlongPage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace zu {

using namespace practice;

namespace {

// Roles above Qt::UserRole, so they cannot clash with Qt's own; refresh writes them and paint
// reads them back.
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kMasteryRole = Qt::UserRole + 2;

// A lesson's row: a mark of its state, its title, a bar of its mastery.
class LessonRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The row height follows the font: one line plus 10 pixels. The width of 200 is only a
        // hint.
        return QSize(200, option.fontMetrics.height() + 10);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Saving and restoring keeps the pen, brush, font and antialiasing set here from reaching
        // the next row's painting.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        if (option.state & QStyle::State_Selected)
            p->fillRect(r, QColor(214, 230, 250));
        const auto state = LessonState(index.data(kStateRole).toInt());
        // A row that refresh has not yet filled reads a mastery of 0, so only the empty grey bar
        // is drawn.
        const double mastery = index.data(kMasteryRole).toDouble();
        // The state mark: grey lock ring, blue open dot, green tick.
        const QRectF mark(r.left() + 6, r.center().y() - 6, 12, 12);
        // Any state other than Passed or Open is drawn grey, but only Locked is drawn as an
        // unfilled ring.
        const QColor colour = state == LessonState::Passed ? QColor(0, 150, 70)
                              : state == LessonState::Open ? QColor(30, 110, 220)
                                                           : QColor(170, 174, 182);
        p->setPen(QPen(colour, 2));
        p->setBrush(state == LessonState::Locked ? Qt::NoBrush : QBrush(colour));
        p->drawEllipse(mark);
        if (state == LessonState::Passed) {
            p->setPen(QPen(Qt::white, 2));
            // The tick's three points lie inside the 12-pixel mark, measured from its top-left
            // corner.
            p->drawPolyline(QPolygonF({mark.topLeft() + QPointF(3, 6.5), mark.topLeft() + QPointF(5.5, 9),
                                       mark.topLeft() + QPointF(9.5, 3.5)}));
        }
        // The bar at the right, the title between.
        const int barWidth = 70;
        const QRect bar(r.right() - barWidth - 8, r.center().y() - 4, barWidth, 8);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(226, 230, 236));
        p->drawRoundedRect(bar, 4, 4);
        if (mastery > 0) {
            p->setBrush(state == LessonState::Passed ? QColor(0, 170, 80) : QColor(60, 140, 230));
            // The filled part is mastery times 70 px, but never less than 8 px. A mastery of 0.05
            // would give 3.5 px and is drawn as a visible 8 px dot; 0.5 gives 35 px.
            p->drawRoundedRect(QRectF(bar.left(), bar.top(), std::max(8.0, bar.width() * mastery), bar.height()), 4, 4);
        }
        p->setPen(state == LessonState::Locked ? QColor(130, 134, 142) : QColor(30, 34, 40));
        p->setFont(option.font);
        // The title runs from 26 px, past the mark, to 8 px short of the bar. A longer title is
        // cut with an ellipsis.
        const QRect text(r.left() + 26, r.top(), bar.left() - r.left() - 34, r.height());
        p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                    option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        p->restore();
    }
};

} // namespace

CoursePage::CoursePage(QString rootLegend, QWidget *parent) : DrillPage(parent), m_legend(std::move(rootLegend))
{
    // The list and the button take no focus; Up, Down and Enter reach the page through handleKey
    // instead.
    m_map = new QListWidget(this);
    m_map->setFont(SongFont(10.5));
    m_map->setFocusPolicy(Qt::NoFocus);
    m_map->setItemDelegate(new LessonRowDelegate(m_map));
    m_map->setMinimumWidth(300);
    m_card = new QLabel(this);
    m_card->setFont(SongFont(10.5));
    m_card->setWordWrap(true);
    m_card->setTextFormat(Qt::RichText);
    m_card->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_card->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid rgb(200, 211, 222);"
                                         " border-radius: 4px; padding: 8px; }"));
    m_start = new QPushButton(QStringLiteral("开始练习（回车）"), this);
    m_start->setFont(SongFont(10.5));
    m_start->setFocusPolicy(Qt::NoFocus);
    m_lessonPage = new LessonPage(m_legend);

    // A long card scrolls rather than being cut off.
    auto *cardScroll = new QScrollArea(this);
    cardScroll->setWidget(m_card);
    cardScroll->setWidgetResizable(true);
    cardScroll->setFrameShape(QFrame::NoFrame);
    cardScroll->setFocusPolicy(Qt::NoFocus);
    auto *right = new QVBoxLayout;
    right->addWidget(cardScroll, 1);
    right->addWidget(m_start, 0, Qt::AlignRight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 2);
    row->addWidget(m_map, 5);
    row->addLayout(right, 6);

    connect(m_map, &QListWidget::currentRowChanged, this, [this] { showCard(); });
    connect(m_map, &QListWidget::itemDoubleClicked, this, [this] { startLesson(); });
    connect(m_start, &QPushButton::clicked, this, [this] { startLesson(); });
}

CoursePage::~CoursePage() = default;

void CoursePage::attach(PracticeContext *context)
{
    DrillPage::attach(context);
    // The lesson page is tied to this course only after the base class has taken the context.
    m_lessonPage->setCourse(this);
}

const QList<Lesson> &CoursePage::lessons()
{
    // m_built is set before the build, so the list is built at most once. Until the context has
    // data, an empty list is returned and the build waits for a later call.
    if (m_built || !context().data)
        return m_lessons;
    m_built = true;
    CourseSources sources;
    sources.data = context().data;
    const QString strokes = context().strings ? context().strings->strokeTable() : QString();
    // With no string tables, the stroke table is empty when the frequency order is worked out.
    sources.frequencyOrder = FrequencyOrder(strokes, context().data->lists);
    sources.rootCells = context().rootCells;
    sources.rootLegend = m_legend;
    if (context().settings)
        sources.targets = context().settings->targetTimes();
    // Phrases reach the course only if setTypeAlongPage was called before this first build;
    // setting the page later does not rebuild the course.
    if (m_typeAlong) {
        sources.phrases = &m_typeAlong->phrases();
        m_lessonPage->setPhraseTable(sources.phrases);
    }
    m_lessons = BuildCourse(sources);
    // The blocker stays in force to the end of the function. Filling the list and setting the row
    // therefore never fire currentRowChanged, whose showCard would write an id back to the
    // settings. The card appears on the next refresh.
    const QSignalBlocker quiet(m_map);
    m_map->clear();
    for (const Lesson &lesson : std::as_const(m_lessons))
        m_map->addItem(lesson.title);
    // The lesson chosen last time.
    int chosen = 0;
    if (context().settings) {
        const QString id = context().settings->text(SavedSettings::kLesson);
        for (qsizetype i = 0; i < m_lessons.size(); ++i)
            if (m_lessons[i].id == id)
                chosen = int(i);
    }
    m_map->setCurrentRow(chosen);
    return m_lessons;
}

void CoursePage::refresh()
{
    lessons();
    ProgressStore *store = context().store;
    const AnswerHistory history = store ? store->timedAnswers() : AnswerHistory();
    // The type-along figure is the longest good sitting in the store, or 0 without a store.
    const int typed = store ? LongestGoodTypeAlong(store->sittings(DrillOf(LessonKind::TypeAlong))) : 0;
    m_status = CourseStatus(m_lessons, history, typed);
    // Bounded by both the status list and the row count, so a mismatch between them never indexes
    // past either.
    for (qsizetype i = 0; i < m_status.size() && i < m_map->count(); ++i) {
        QListWidgetItem *item = m_map->item(int(i));
        item->setData(kStateRole, int(m_status[i].state));
        item->setData(kMasteryRole, m_status[i].mastery);
        // For example, a mastery of 0.456 shows as "掌握 46%".
        item->setToolTip(QStringLiteral("%1 · 掌握 %2%").arg(LessonStateName(m_status[i].state)).arg(qRound(100 * m_status[i].mastery)));
    }
    m_map->viewport()->update();
    showCard();
}

void CoursePage::activated()
{
    refresh();
}

int CoursePage::currentLesson() const { return m_map->currentRow(); }

void CoursePage::selectLesson(int index) { m_map->setCurrentRow(index); }

QString CoursePage::cardText() const { return m_card->text(); }

void CoursePage::showCard()
{
    const int i = currentLesson();
    // currentRow is -1 when nothing is chosen; this guard and the one in startLesson ignore it.
    if (i < 0 || i >= m_lessons.size())
        return;
    const Lesson &lesson = m_lessons[i];
    // Every card shown stores its lesson's id, which the next build of lessons() reselects.
    if (context().settings)
        context().settings->setText(SavedSettings::kLesson, lesson.id);
    // value() yields a default status when refresh has not yet computed one for this row.
    const LessonStatus st = m_status.value(i);
    QString html = QStringLiteral("<p style='font-size:13pt'><b>%1</b></p>").arg(lesson.title.toHtmlEscaped());
    QString state = LessonStateName(st.state);
    if (lesson.kind != LessonKind::TypeAlong)
        state += QStringLiteral(" · %1/%2 项已过 · 目标每项 %3 秒内，连对两次")
                     .arg(st.passedItems)
                     .arg(st.items)
                     .arg(double(lesson.targetMs) / 1000.0, 0, 'f', 1);
    if (st.state == LessonState::Locked)
        state += QStringLiteral("（先通过上一课；也可以直接练）");
    html += QStringLiteral("<p style='color:#5a606a'>%1</p>").arg(state.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(lesson.teaching.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    if (!lesson.example.isEmpty() && context().data) {
        // The worked example: the split as --query gives it, the picture below.
        const QStringList chars = SplitCharacters(lesson.example);
        QStringList lines;
        for (const QString &c : chars) {
            // Each example character goes through the same query answer the main window gives, and
            // its code and split lines are picked out by their prefixes. mid(3) drops the
            // three-character prefix, colon included. If a line is absent, its part stays empty.
            const QStringList answer =
                AnswerQuery(*context().data, c, QString(), m_legend).text.split(u'\n', Qt::SkipEmptyParts);
            QString codes, split;
            for (const QString &line : answer) {
                if (line.trimmed().startsWith(QStringLiteral("编码：")))
                    codes = line.trimmed().mid(3);
                if (line.trimmed().startsWith(QStringLiteral("拆分：")))
                    split = line.trimmed().mid(3);
            }
            lines << QStringLiteral("%1：%2 · 编码 %3").arg(c, split, codes).toHtmlEscaped();
        }
        html += QStringLiteral("<p><b>例</b> %1</p>").arg(lines.join(QStringLiteral("<br>")));
        html += QStringLiteral("<p style='color:#5a606a'>下方「▶ 笔顺拆分演示」把%1一笔一笔写出，"
                               "每个字根写完即点亮它的键。</p>")
                    .arg(chars.value(0).toHtmlEscaped());
        // The first example character is shown in the explanation view. A lesson with no example
        // (or no data) clears the view instead.
        if (context().showCharacter)
            context().showCharacter(chars.value(0));
    } else if (context().clearCharacter) {
        context().clearCharacter();
    }
    if (!lesson.items.isEmpty()) {
        QStringList preview;
        // At most 30 items are previewed, with " …" added past that. A root item becomes its name
        // from its key letter's row times kRootSheetColumns plus its column; for key 'c' and
        // column 2 that is 2 × kRootSheetColumns + 2. Key items are shown in upper case.
        for (const QString &item : lesson.items.mid(0, 30))
            preview << (lesson.kind == LessonKind::Roots
                            ? RootName(m_legend, (RootCell::fromId(item).key.unicode() - u'a') * kRootSheetColumns
                                                     + RootCell::fromId(item).column)
                        : lesson.kind == LessonKind::Keys ? item.toUpper()
                                                          : item);
        html += QStringLiteral("<p style='color:#5a606a'>%1 项：%2%3</p>")
                    .arg(lesson.items.size())
                    .arg(preview.join(u' ').toHtmlEscaped())
                    .arg(lesson.items.size() > 30 ? QStringLiteral(" …") : QString());
    }
    m_card->setText(html);
}

void CoursePage::startLesson()
{
    const int i = currentLesson();
    if (i < 0 || i >= m_lessons.size())
        return;
    PracticePanel *panel = nullptr;
    // Walks up the parents to the nearest PracticePanel; without one, nothing starts.
    for (QWidget *w = parentWidget(); w && !panel; w = w->parentWidget())
        panel = qobject_cast<PracticePanel *>(w);
    if (!panel)
        return;
    // Type-along lessons open the shared type-along page without setLesson. If no page was set,
    // nothing happens.
    if (m_lessons[i].kind == LessonKind::TypeAlong) {
        if (m_typeAlong)
            panel->showDrill(m_typeAlong);
        return;
    }
    m_lessonPage->setLesson(m_lessons[i]);
    panel->showDrill(m_lessonPage);
}

bool CoursePage::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        selectLesson(std::max(0, currentLesson() - 1));
        return true;
    case Qt::Key_Down:
        // Up stops at the first row and Down at the last. On an empty list, Down selects -1, which
        // clears the choice.
        selectLesson(std::min(m_map->count() - 1, currentLesson() + 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        startLesson();
        return true;
    default:
        return false;
    }
}

} // namespace zu
